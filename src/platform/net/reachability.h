#pragma once

#include <optional>

namespace pg {

/// Tells whether the outside services can be reached.
class Reachability {
 public:
  /// Without a remote host every service is local, and so always within reach.
  explicit Reachability(bool hasRemoteHost) : hasRemoteHost_(hasRemoteHost) {}

  bool IsReachable() const;

  /// Replaces the system's answer while it is set.
  std::optional<bool> forced;

 private:
  bool hasRemoteHost_;
};

}  // namespace pg
