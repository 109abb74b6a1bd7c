/*
 * Feeds hand-built interface lists to AnyInterfaceIsConnected and compares its answer with a
 * table. Each list starts with a loopback that is running and has an IPv4 address, so it would
 * pass if it were not skipped; the verdict must therefore come from the second entry, which needs
 * both flags and an IPv4 or IPv6 address.
 */
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/net/web.h"

namespace pg {
namespace {

TEST(Reachability, NeedsARunningInterfaceWithAnAddressBesidesTheLoopback) {
  constexpr unsigned kRunning = IFF_UP | IFF_RUNNING;
  const struct {
    const char* what;
    unsigned flags;
    std::optional<sa_family_t> family;
    bool connected;
  } cases[] = {{"IPv4", kRunning, AF_INET, true},
               {"IPv6", kRunning, AF_INET6, true},
               {"unplugged", IFF_UP, AF_INET, false},
               {"only a hardware address", kRunning, AF_PACKET, false},
               {"no address", kRunning, std::nullopt, false}};
  for (const auto& [what, flags, family, connected] : cases) {
    sockaddr address{.sa_family = family.value_or(AF_UNSPEC)};
    sockaddr localhost{.sa_family = AF_INET};
    ifaddrs second{.ifa_flags = flags, .ifa_addr = family ? &address : nullptr};
    const ifaddrs loopback{.ifa_next = &second, .ifa_flags = kRunning | IFF_LOOPBACK, .ifa_addr = &localhost};
    EXPECT_EQ(AnyInterfaceIsConnected(&loopback), connected) << what;
  }
}

}  // namespace
}  // namespace pg
