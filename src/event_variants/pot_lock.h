#pragma once

#include "events/board/storage_controller.h"
#include "events/run/event.h"

namespace pg::CommonEventLogic {

/// The lock on a pot, which crystals or two videos open for the rest of the run.
class PotLock : public Component {
 public:
  static constexpr int kPrice = 50;
  static constexpr int kMaxAdsValue = 2;

  PotLock(const Event& event, StorageController& pot, PotLockKind kind);

  void SetOpened(bool opened);

  /// By the player, just now.
  Signal<> unlocked;

 private:
  void OnPointerClick();
  void BuyPot();
  void IncreaseAdsCount();
  void Unlock();
  int AdsCount() const;
  std::string PriceText() const;

  const Event& event_;
  StorageController& pot_;
  PotLockKind kind_;
  Object& blockPanel_;
  Label* priceText_;
};

}  // namespace pg::CommonEventLogic
