#pragma once

#include "events/board/fruit_controller.h"

namespace pg::CommonEventLogic {

/// A bed or a pot. It holds one item, or a merge timer in place of one.
class StorageController : public Component {
 public:
  enum class Kind { Bed, Pot };
  static constexpr int kPotLayer = 8;
  static constexpr int kBedLayer = 9;

  StorageController(const EventRules& rules, Kind kind);
  static StorageController& Of(const FruitController& item);

  bool IsPot() const { return kind_ == Kind::Pot; }
  bool IsBusy() const { return item_ || merge_; }
  /// Null when there is no item, or one that is on its way out.
  FruitController* ItemInPlay() const { return item_ && item_->inPlay() ? item_.get() : nullptr; }
  /// 0 when `ItemInPlay` is null.
  int LevelInPlay() const { return ItemInPlay() ? item_->level() : 0; }
  bool HasTimer() const { return merge_.has_value(); }
  /// What a restart should find here: an item that has been paid for is gone, and one flying into a merge is not.
  BedState State() const;

  /// Takes the item, out of its slot if it has one.
  void SetToStorage(FruitController& item);
  /// Gives the slot over to a timed merge.
  void Reserve(int level, DateTime start) { merge_ = {level, start}; }
  /// Destroys what the slot holds.
  void CleanStorage();

  Object& containedPanel() const { return *containedPanel_; }
  /// False for a locked pot.
  bool opened = true;

 private:
  Kind kind_;
  Object* containedPanel_;
  Handle<FruitController> item_;
  std::optional<BedState> merge_;
};

}  // namespace pg::CommonEventLogic
