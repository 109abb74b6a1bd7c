#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Starts the ad-mediation SDK.
class AdMediationInit : public Singleton<AdMediationInit> {
 protected:
  void OnCreate() override;
};

/// Starts the social SDK and reports the app's activation to it.
class SocialSdkInitializer : public Singleton<SocialSdkInitializer> {
 public:
  void InitCallback();

 protected:
  void OnCreate() override;
};

/// Logs who pushed a message. The registration token is a secret that the game has no use for, so it never looks at it.
class PushMessagingController : public Singleton<PushMessagingController> {
 protected:
  void OnStart() override;
};

}  // namespace pg
