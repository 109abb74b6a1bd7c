/*
 * Starts the outside SDKs when their singletons are created, and logs the senders of push
 * messages. The social SDK is activated either at once or from InitCallback, depending on whether
 * it is initialized already.
 */
#include "services/sdk_startup.h"

#include "engine/log.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"

namespace pg {

void AdMediationInit::OnCreate() {
  OutsideServices::Get().adMediation->Initialize(
      {.sdkKey = BuildSettings::kAdMediationKey, .userId = Platform::Get().DeviceIdentifier(), .verboseLogging = true});
}

void SocialSdkInitializer::OnCreate() {
  SocialSdk& social = *OutsideServices::Get().social;
  if (social.IsInitialized()) return social.ActivateApp();
  social.Initialize(Guard(this, [this] { InitCallback(); }));
}

void SocialSdkInitializer::InitCallback() {
  SocialSdk& social = *OutsideServices::Get().social;
  // The callback carries no result of its own, so success is read from the SDK.
  if (!social.IsInitialized()) return Log("Failed to initialize the social SDK");
  social.ActivateApp();
}

void PushMessagingController::OnStart() {
  OutsideServices::Get().pushMessages.messageReceived.Connect(
      this, [](const std::string& sender) { Log("Received a new message from: " + sender); });
}

}  // namespace pg
