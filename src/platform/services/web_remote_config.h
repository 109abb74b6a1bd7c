#pragma once

#include <chrono>

#include "platform/net/web.h"
#include "platform/services/local_provider.h"
#include "platform/services/remote_config_service.h"

namespace pg {

/// Takes the values from a JSON object at an address; without an address the defaults stand, at once.
class WebRemoteConfig : public RemoteConfigService, public Owner {
 public:
  static constexpr std::chrono::seconds kTimeout{3};

  WebRemoteConfig(Web& web, const OutsideOptions& options) : web_(web), options_(options) {}

  void SetDefaults(Values defaults, std::function<void()> done) override;
  void FetchAndActivate(std::function<void(Completion)> done) override;
  FetchStatus LastFetchStatus() const override { return status_; }
  std::string GetString(const std::string& key) const override;
  bool IsRemote(const std::string& key) const override { return remote_.contains(key); }

 private:
  void Fetch(std::function<void(Completion)> done);
  FetchStatus Activate(const HttpReply& reply);

  Web& web_;
  const OutsideOptions& options_;
  Values defaults_;
  Values remote_;
  FetchStatus status_ = FetchStatus::Pending;
};

}  // namespace pg
