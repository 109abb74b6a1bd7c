#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace pg {

/// The second analytics service, which needs nothing but to be started.
class FurtherAnalytics {
 public:
  virtual ~FurtherAnalytics() = default;
  virtual void Initialize() = 0;
};

/// Chooses among ad networks once it has been started.
class AdMediation {
 public:
  struct Settings {
    std::string sdkKey;
    std::string userId;
    bool verboseLogging = false;
  };

  virtual ~AdMediation() = default;
  virtual void Initialize(const Settings& settings) = 0;
};

/// The social network, which is told each time the app is started.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  /// `done` runs on the main thread, also after a failure.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

/// Messages pushed to the device, announced on the main thread.
struct PushMessages {
  Signal<const std::string&> tokenReceived;
  /// With the sender.
  Signal<const std::string&> messageReceived;
};

}  // namespace pg
