#pragma once

#include "engine/engine.h"

namespace pg {

class FlowerController;

/// The layers on which a dropped flower looks for its target.
namespace GardenLayer {
inline constexpr int kPots = 8;
inline constexpr int kBeds = 9;
inline constexpr int kSellZone = 10;
inline constexpr int kFlowers = 12;
}  // namespace GardenLayer

/// The area of a bed or pot that takes taps and drops; neighbours touch.
inline constexpr Vec2 kSlotSize{212, 204};

/// The state of one bed or pot.
class OpeningStorage : public Component {
 public:
  OpeningStorage(Sprite blockSprite, Sprite unblockSprite);

  void UnlockStorage();
  void BlockStorage();
  /// Empties the slot, saves the board and destroys the flower.
  void DeleteFlowerFromStorage(Object& flower);

  bool isOpen = false;
  /// Holds a flower or a box.
  bool isBusy = false;
  bool isBox = false;
  /// The level of the flower, boxed or not. It lingers after the flower has moved to another slot.
  int currentFlowerLevelIn = 0;

 private:
  Image& picture_;
  Sprite blockSprite_;
  Sprite unblockSprite_;
};

/// The place in the drawing order of whatever stands in a slot.
class SpriteSortingLayer : public Component {
 public:
  explicit SpriteSortingLayer(int base) : base_(base) {}

  int ReturnCurrentSortingLayer() const { return base_; }
  void ChangeSortingLayer(Object& item) const { item.order = base_; }

 private:
  int base_;
};

/// What beds and pots have in common. Its object already carries an `OpeningStorage` and a `SpriteSortingLayer`.
class FlowerStorage : public Component {
 public:
  /// `foot` is where a flower meets the soil.
  explicit FlowerStorage(Vec2 foot);

  /// The caller saves the board.
  virtual void AddFlowerToStorage(FlowerController& flower);
  /// Something stands here, or is about to once its picture has loaded.
  bool CheckIsBusyFlowerStorage() const;
  /// Null for an empty slot or a box.
  FlowerController* flower() const;
  void ResetData();
  void DestroyForReset();

  OpeningStorage& state;
  Object& parentForFlowers;

 protected:
  /// Answers a tap on a locked slot with `extraWindow`, or with the best offer when only its slots are left.
  void OfferSlot(const Handle<Object>& extraWindow, bool onlyVipSlotsLeft) const;
};

/// A slot on which boxes land and flowers merge.
class Flowerbed : public FlowerStorage {
 public:
  explicit Flowerbed(Vec2 foot);

  void AddFBoxToStorage(Object& box);

 private:
  void OnTap();
};

/// A slot in which a flower earns coins.
class FlowerPot : public FlowerStorage {
 public:
  /// The name of the only pot that takes a flower during the tutorial.
  static constexpr auto kTutorialPotName = "3FlowerPotTut";

  explicit FlowerPot(Vec2 foot);

  void AddFlowerToStorage(FlowerController& flower) override;
  static bool CheckIfEarnTutorialCompleted();

 private:
  void OnTap();
};

}  // namespace pg
