#pragma once

#include "engine/base/signal.h"

namespace pg {

/// Notices that cross from one mode of the game to another.
struct GameEvents {
  /// The player pays this many crystals to skip a timed merge.
  static inline Signal<int> SkipTimer;
  /// A slot of an event's board has been filled or emptied.
  static inline Signal<> CheckRewindBtnStatus;
  /// Whether any of the event's pots holds an item.
  static inline Signal<bool> ChangeRewindBtnStatus;
  /// Shows or hides the crystal shop.
  static inline Signal<bool> OpenMarket;
  /// The player has just reached the level of the delivery mode.
  static inline Signal<> OpenDeliveryGame;
};

}  // namespace pg
