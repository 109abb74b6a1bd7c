#pragma once

#include "engine/base/signal.h"

namespace pg::FlowerDelivery {

/// What the pieces of a level tell the seed palette and the tutorials, without knowing them.
struct DeliveryEvents {
  /// A seed of this kind has been planted.
  static inline Signal<int> SeedCooldown;

  // The first tutorial: a sprout, the pot tab, a pot, a grown flower, a potted flower.
  static inline Signal<> SetThirdTutorialStep;
  static inline Signal<> SetFourthTutorialStep;
  static inline Signal<> SetFifthTutorialStep;
  static inline Signal<> SetSixthTutorialStep;
  static inline Signal<> SetSeventhTutorialStep;

  // The upgrade tutorial: the window has opened, the bed's button has been pressed.
  static inline Signal<> BuyInventoryTut;
  static inline Signal<> CloseBuyInventoryTut;

  // The paint tutorial: the pot tab, a pot, the paint tab, a painted pot.
  static inline Signal<> SecondStepPaintTut;
  static inline Signal<> ThirdStepPaintTut;
  static inline Signal<> FourthStepPaintTut;
  static inline Signal<> FifthStepPaintTut;

  // The tool tutorials: a planted seed begins one, the tool's use ends it.
  static inline Signal<> FirstStepWateringCanTut;
  static inline Signal<> SecondStepWateringCanTut;
  static inline Signal<> SecondStepRakeTut;
  static inline Signal<> FirstStepSprayTut;
  static inline Signal<> SecondStepSprayTut;
};

}  // namespace pg::FlowerDelivery
