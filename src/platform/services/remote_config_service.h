#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/services/completion.h"

namespace pg {

enum class FetchStatus { Pending, Success, FailedWithError, FailedAsInvalid, Throttled };

/// Text values by key that the publisher can change after release. Its answers come on the main thread.
class RemoteConfigService {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
  virtual void FetchAndActivate(std::function<void(Completion)> done) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  /// The remote value, else the default, else nothing.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual bool IsRemote(const std::string& key) const = 0;
};

}  // namespace pg
