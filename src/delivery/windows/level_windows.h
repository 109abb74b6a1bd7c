#pragma once

#include "engine/engine.h"
#include "frame/kit/window.h"

namespace pg::FlowerDelivery {

class GameLogic;

/// The seconds that a continue adds.
inline constexpr int kExtraTimeValue = 20;

/// What the windows that interrupt a level share: game time stands still, and the player may restart or leave.
class DeliveryWindowController : public Component {
 protected:
  DeliveryWindowController(GameLogic& gameLogic, const ui::WindowOptions& options);

  void RestartLevel();
  void CloseWindowAndLoadLevelMap();

  GameLogic& gameLogic_;
  const ui::Window window_;
};

/// Time has run out without a star: offers more of it for a video.
class FailDeliveryTimerWindow : public DeliveryWindowController {
 public:
  explicit FailDeliveryTimerWindow(GameLogic& gameLogic);

 protected:
  void OnEnable() override;
};

/// The level is lost: offers another try, or the upgrades.
class FailDeliveryWindow : public DeliveryWindowController {
 public:
  explicit FailDeliveryWindow(GameLogic& gameLogic);

 protected:
  void OnEnable() override;

 private:
  void LoadLevelMapAndOpenInventory();
};

/// The pause window, with the music and sound switches.
class DeliverySettingsController : public DeliveryWindowController {
 public:
  explicit DeliverySettingsController(GameLogic& gameLogic);
};

}  // namespace pg::FlowerDelivery
