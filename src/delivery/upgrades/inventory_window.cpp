#include "delivery/upgrades/inventory_window.h"

#include <array>

#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/delivery_events.h"
#include "delivery/tutorials/lessons.h"
#include "delivery/upgrades/inventory_panel.h"
#include "frame/kit/kit.h"
#include "services/ads/ad_system.h"

namespace pg::FlowerDelivery {
namespace {

/// In the order in which they open.
constexpr std::array kRows{Upgrade::Fields,        Upgrade::SeedsGrowthTime,
                           Upgrade::SeedsCooldown, Upgrade::WateringCan,
                           Upgrade::Rake,          Upgrade::Spray};

}  // namespace

InventoryWindowController::InventoryWindowController(Object& dollarMarketWindow)
    : window_(ui::MakeWindow(
          object(), {.title = "window_inventory_btn", .size = {1020, 1440}, .at = {0, 60}, .tone = ui::Tone::Orange})),
      scroll_(ui::List(window_.panel, "scroll", {0, 28}, {890, 1230})) {
  object().Add<InterstitialDeliveryModeController>();
  for (const Upgrade upgrade : kRows) {
    auto& row = scroll_.content()
                    .AddChild(SavingKey(upgrade), {}, InventoryPanelController::kSize)
                    .Add<InventoryPanelController>(upgrade);
    row.shortOfDollars.Connect(this, [this, &dollarMarketWindow] {
      object().Hide();
      dollarMarketWindow.Show();
    });
    if (upgrade == Upgrade::Fields) fieldBuyBtn_ = &row.buyBtn().object();
  }
}

void InventoryWindowController::OnEnable() {
  // With every bed bought already, nothing could end the tutorial.
  if (LevelLoader::instance->inventoryData.Current(Upgrade::Fields).price == 0) MarkDone(Lesson::Inventory);
  if (!IsDue(Lesson::Inventory)) return;
  SetScrollActive(false);
  Listen(DeliveryEvents::CloseBuyInventoryTut, [this] { SetScrollActive(true); });
  DeliveryEvents::BuyInventoryTut.Emit();
}

void InventoryWindowController::SetScrollActive(bool active) {
  scroll_.interactable = active;
  window_.closeBtn->SetAvailable(active);
}

InventorySystem::InventorySystem(ui::GlossyButton& inventoryBtn, InventoryWindowController& window, Object& hud,
                                 Object& overlay)
    : inventoryBtn_(inventoryBtn),
      inventoryWindow_(window.object()),
      inventoryTut_(hud.AddChild("inventoryTut")),
      buyInventoryTut_(overlay.AddChild("buyInventoryTut")) {
  inventoryBtn.clicked.Connect(this, [this] {
    inventoryTut_.Hide();
    inventoryWindow_.Show();
  });
  ui::Caption(inventoryTut_, "delivery_tut_upgrades", {0, 560}, {860, 200}, ui::Tail::Down, -160);
  ui::AddHand(inventoryTut_).Tap(inventoryBtn.object());
  inventoryTut_.Hide();
  ui::Caption(buyInventoryTut_, "delivery_tut_buy_bed", {-70, -150}, {760, 200}, ui::Tail::Up, 270);
  ui::AddHand(buyInventoryTut_).Tap(window.fieldBuyBtn());
  buyInventoryTut_.Hide();
}

void InventorySystem::OnEnable() {
  Listen(DeliveryEvents::BuyInventoryTut, [this] { buyInventoryTut_.Show(); });
  Listen(DeliveryEvents::CloseBuyInventoryTut, [this] { buyInventoryTut_.Hide(); });
}

void InventorySystem::OnStart() {
  const bool hinted = IsDue(Lesson::Inventory) && Progress().UpgradesAreOpen();
  inventoryBtn_.interactable = hinted || IsDone(Lesson::Inventory);
  inventoryBtn_.object().alpha = inventoryBtn_.interactable ? 1 : 0.5f;
  if (std::exchange(Progress().openInventory, false)) {
    inventoryWindow_.Show();
  } else {
    inventoryTut_.SetActive(hinted);
  }
}

}  // namespace pg::FlowerDelivery
