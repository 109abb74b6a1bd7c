#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/build_settings.h"

namespace pg {

struct Notification;
class OutsideServices;

/// How well a local provider works.
struct ServiceConditions {
  /// Real seconds that each answer takes.
  double delay = 0;
  bool failing = false;
};

/// Where the outside services are and how they behave. Whoever runs the game may change the conditions at any time.
struct OutsideOptions {
  std::string remoteConfigUrl = BuildSettings::kRemoteConfigUrl;
  std::string backendHost = BuildSettings::kBackendHost;

  /// Replaces the system's answer on whether the network can be reached.
  std::optional<bool> reachable;
  ServiceConditions ads;
  ServiceConditions analytics;
  ServiceConditions remoteConfig;
  ServiceConditions signIn;
  ServiceConditions savedGames;
  ServiceConditions social;

  /// Takes the desktop's place.
  std::function<void(const Notification&)> showNotification;
  /// May put other providers in place of the local ones before any is used.
  std::function<void(OutsideServices&)> replaceProviders;
};

}  // namespace pg
