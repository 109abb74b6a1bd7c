/*
 * Answers from a forced value first, then from the lack of a remote host, and asks the system's
 * interface list last.
 */
#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace pg {
namespace {

bool AnyInterfaceIsConnected() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const bool running = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // An interface is listed once per address, and entries of other families do not count as a
    // connection.
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

bool Reachability::IsReachable() const {
  if (forced) return *forced;
  return !hasRemoteHost_ || AnyInterfaceIsConnected();
}

}  // namespace pg
