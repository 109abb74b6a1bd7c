#pragma once

#include "delivery/data/tables.h"
#include "engine/engine.h"
#include "frame/kit/buttons.h"

namespace pg::FlowerDelivery {

struct UpgradeTrack;

/// One row of the upgrade window: shows a track's present and next step, and sells the next.
class InventoryPanelController : public Component {
 public:
  static constexpr Vec2 kSize{850, 250};
  /// An upgrade has been bought, so what the other rows can afford has changed.
  static inline Signal<> updatePrice;
  static void InvokeUpdatingInventoryPrice() { updatePrice.Emit(); }

  explicit InventoryPanelController(Upgrade upgrade);

  ui::GlossyButton& buyBtn() const { return *buyBtn_; }
  /// The player wanted the step but is short of dollars.
  Signal<> shortOfDollars;

 protected:
  void OnEnable() override;

 private:
  void UpgradeInventory();
  void UpdateInventoryPanel();
  void SetDescription();
  void SetDescriptionHeight();
  void SetCurrentAndNextLevel(int level, int nextLevel);
  void SetPrice();

  // The looks of the button.
  void UnlockBtn();
  void NotEnoughMoneyToBuy();
  void BlockBtn();
  void GetMaxInventory();

  Upgrade upgrade_;
  const UpgradeTrack& track_;
  Object* picture_;
  Label* descriptionText_;
  Label* currentLevelText_;
  Object* arrowImage_;
  Label* nextLevelText_;
  Label* maxLevelText_;
  ui::GlossyButton* buyBtn_;
  Object* upgradeImage_;
  Object* opensAt_;
};

}  // namespace pg::FlowerDelivery
