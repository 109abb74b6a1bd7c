#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace pg {

/// Waits for a rewarded video that has not loaded yet and plays it as soon as it has.
class WaitingWindowController : public Component {
 public:
  static constexpr float kSecondsUntilCloseButton = 3;
  static constexpr float kSecondsUntilGivingUp = 10;

  /// `noADSWindow` is the notice that it leaves when it gives up.
  explicit WaitingWindowController(Object& noADSWindow);

  /// The wait ends with `owner`.
  void SpawnWaitingWindow(const Owner* owner, std::function<void()> reward);
  void CloseWindow() { object().Hide(); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Object* closeBtn_;
  Object& noADSWindow_;
  double secondsWaited_ = 0;
  Handle<const Owner> owner_;
  std::function<void()> reward_;
};

/// Adds the waiting window and its notice to a scene's windows. `PlayRewardedVideo` does so for a scene without them.
WaitingWindowController& AddWaitingWindow(Object& windowsParent);

}  // namespace pg
