#pragma once

#include "engine/engine.h"

namespace pg {

/// The objects of the garden's HUD that other features bring to life.
struct GardenHud {
  Object* root = nullptr;
  /// Each carries a `Button`. The garden greys out those that the player's level has not opened yet.
  Object* marketBtn = nullptr;
  Object* wofBtn = nullptr;
  Object* accelerationBtn = nullptr;
  Object* rewindTimeBtn = nullptr;
  Object* questsBtn = nullptr;
  Object* settingsBtn = nullptr;
  Object* shopBtn = nullptr;
  Object* eventsBtn = nullptr;
  Object* offerBtn = nullptr;
  /// The plus on the crystal counter.
  Object* addCrystalsBtn = nullptr;
  /// Carries the `BadgesTouchSystem`, whose `resetWindow` it opens at the top level.
  Object* levelBtn = nullptr;
  /// The emblem that `levelBtn` shows at the top level.
  Object* resetIcon = nullptr;
  /// Empty places of 230 x 60 for the boosters' countdowns.
  Object* extraAccelerationTimerPlace = nullptr;
  Object* discountTimerPlace = nullptr;
  Object* extraIncomeTimerPlace = nullptr;
};

/// "GameScene" as the garden builds it, for the other features to add their share to.
struct GardenScene {
  /// Carries the controllers of the main mode; each of the garden's is also reached as `T::instance`.
  Object* scripts = nullptr;
  /// Above the board and beneath the HUD.
  Object* air = nullptr;
  GardenHud hud;
  /// The parent of every window.
  Object* windows = nullptr;
  /// Above the windows.
  Object* overlay = nullptr;
  /// Each carries a `LockedSlotWindow`.
  Object* extraFlowerbedWindow = nullptr;
  Object* extraFlowerpotWindow = nullptr;
};

GardenScene BuildGardenScene(Object& scene);

}  // namespace pg
