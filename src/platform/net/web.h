#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/base/lifetime.h"
#include "platform/net/http.h"
#include "platform/services/outside_options.h"

struct ifaddrs;

namespace pg {

/// Whether the system's list of interfaces has one, other than the loopback, that is running and has an address.
bool AnyInterfaceIsConnected(const ifaddrs* first);

/// The network as the main thread sees it.
class Web {
 public:
  explicit Web(const OutsideOptions& options) : options_(options) {}

  /// The system's answer, asked each time, unless whoever runs the game has given one. Local services do not make
  /// the network reachable: the store page, the mail and the sign-in need it all the same.
  bool IsReachable() const;
  /// `done` runs on the main thread in a later frame, unless `owner` is gone by then.
  void Get(const Owner* owner, std::string url, std::chrono::milliseconds timeout,
           std::function<void(const HttpReply&)> done);

  int requestsMade() const { return client_.requestsMade(); }

 private:
  const OutsideOptions& options_;
  HttpClient client_;
};

}  // namespace pg
