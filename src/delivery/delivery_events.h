#pragma once

#include "engine/base/signal.h"

namespace pg::FlowerDelivery {

/// What the pieces of a level tell the seed palette and the tutorials, without knowing them.
struct DeliveryEvents {
  /// A seed of this kind has been planted.
  static inline Signal<int> SeedCooldown;
  /// The wait before this kind can be planted again has begun.
  static inline Signal<int> ShowCooldown;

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

  static void InvokeSeedCooldown(int index) { SeedCooldown.Emit(index); }
  static void InvokeShowingCooldown(int index) { ShowCooldown.Emit(index); }
  static void InvokeThirdTutorialStep() { SetThirdTutorialStep.Emit(); }
  static void InvokeFourthTutorialStep() { SetFourthTutorialStep.Emit(); }
  static void InvokeFifthTutorialStep() { SetFifthTutorialStep.Emit(); }
  static void InvokeSixthTutorialStep() { SetSixthTutorialStep.Emit(); }
  static void InvokeSeventhTutorialStep() { SetSeventhTutorialStep.Emit(); }
  static void InvokeBuyingInventoryTut() { BuyInventoryTut.Emit(); }
  static void InvokeClosingInventoryTut() { CloseBuyInventoryTut.Emit(); }
  static void InvokeSecondStepPaintTut() { SecondStepPaintTut.Emit(); }
  static void InvokeThirdStepPaintTut() { ThirdStepPaintTut.Emit(); }
  static void InvokeFourthStepPaintTut() { FourthStepPaintTut.Emit(); }
  static void InvokeFifthStepPaintTut() { FifthStepPaintTut.Emit(); }
  static void InvokeFirstWateringCanTut() { FirstStepWateringCanTut.Emit(); }
  static void InvokeSecondWateringCanTut() { SecondStepWateringCanTut.Emit(); }
  static void InvokeSecondStepRakeTut() { SecondStepRakeTut.Emit(); }
  static void InvokeFirstStepSprayTut() { FirstStepSprayTut.Emit(); }
  static void InvokeSecondStepSprayTut() { SecondStepSprayTut.Emit(); }
};

}  // namespace pg::FlowerDelivery
