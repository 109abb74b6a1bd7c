/*
 * Gives the main thread its view of the network: whether an interface is up, and web requests
 * whose replies come back through the engine's mailbox.
 */
#include "platform/net/web.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/engine.h"

namespace pg {
namespace {

bool SystemIsConnected() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  // The list is freed on return, so the check must finish with it here.
  return AnyInterfaceIsConnected(first);
}

}  // namespace

bool AnyInterfaceIsConnected(const ifaddrs* first) {
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const bool running = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

bool Web::IsReachable() const { return options_.reachable ? *options_.reachable : SystemIsConnected(); }

void Web::Get(const Owner* owner, std::string url, std::chrono::milliseconds timeout,
              std::function<void(const HttpReply&)> done) {
  // The mailbox is fetched now, on the calling thread; the request's thread merely posts to it.
  auto deliver = [mailbox = Engine::Get().mailbox(), done = Guard(owner, std::move(done))](HttpReply reply) {
    mailbox->Post(std::bind_front(done, std::move(reply)));
  };
  // Only an explicit false stops the request; an unset option lets it try. The empty reply also
  // goes through the mailbox, so the callback does not run inside this call.
  if (options_.reachable == false) return deliver({});
  client_.Get(std::move(url), timeout, std::move(deliver));
}

}  // namespace pg
