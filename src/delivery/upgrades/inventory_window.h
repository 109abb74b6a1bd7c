#pragma once

#include "engine/engine.h"
#include "frame/kit/window.h"

namespace pg::FlowerDelivery {

/// The upgrade window. Until the first bed is bought it can be neither scrolled nor closed.
class InventoryWindowController : public Component {
 public:
  explicit InventoryWindowController(Object& dollarMarketWindow);

  /// The button that buys a bed.
  Object& fieldBuyBtn() const { return *fieldBuyBtn_; }

 protected:
  void OnEnable() override;

 private:
  void OpenDollarMarket();
  void SetScrollActive(bool active);

  Object& dollarMarketWindow_;
  const ui::Window window_;
  ScrollView& scroll_;
  Object* fieldBuyBtn_ = nullptr;
};

/// The map's way into the upgrade window, and the tutorial that leads the player along it for the first time.
class InventorySystem : public Component {
 public:
  InventorySystem(ui::GlossyButton& inventoryBtn, InventoryWindowController& window, Object& hud);

  bool IsBuyStepOnScreen() const { return buyInventoryTut_.active(); }

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void MakeInventoryBtnActiveByParameter(bool status);
  /// Shows the window if a level has asked for it on the way here.
  void OpenInventory();
  void ShowWindow();

  ui::GlossyButton& inventoryBtn_;
  Object& inventoryWindow_;
  Object& inventoryTut_;
  Object& buyInventoryTut_;
};

}  // namespace pg::FlowerDelivery
