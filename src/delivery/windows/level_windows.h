#pragma once

#include "engine/engine.h"
#include "frame/kit/window.h"

namespace pg::FlowerDelivery {

class GameLogic;

/// The seconds that a continue adds.
inline constexpr int kExtraTimeValue = 20;

/// The plain level window, on which the others build: titled with the level, it holds game time still and offers
/// the ways out of the level.
class DeliveryWindowController : public Component {
 protected:
  DeliveryWindowController(GameLogic& gameLogic, Vec2 size, ui::Tone tone);

  void RestartLevel();
  void CloseWindowAndLoadLevelMap();
  void LoadLevelMapAndOpenInventory();

  GameLogic& gameLogic_;
  const ui::Window window_;
};

/// Time has run out without a star: offers more of it for a video.
class FailDeliveryTimerWindow : public DeliveryWindowController {
 public:
  explicit FailDeliveryTimerWindow(GameLogic& gameLogic);

 protected:
  void OnEnable() override;

 private:
  void WatchAds(ui::GlossyButton& button);
};

/// The level is lost: offers another try, or the upgrades.
class FailDeliveryWindow : public DeliveryWindowController {
 public:
  explicit FailDeliveryWindow(GameLogic& gameLogic);

 protected:
  void OnEnable() override;
};

/// The pause window, with the music and sound switches.
class DeliverySettingsController : public DeliveryWindowController {
 public:
  explicit DeliverySettingsController(GameLogic& gameLogic);
};

}  // namespace pg::FlowerDelivery
