/*
 * Builds the scrolling list of upgrade rows and the map button that opens it, and runs the
 * first-purchase tutorial across the two. The system's OnStart decides whether the button can be
 * used and whether to hint at it. A click, or a request left in Progress, then shows the window,
 * whose OnEnable asks for the buying step through DeliveryEvents. The system answers by showing
 * its caption and hand; CloseBuyInventoryTut later hides them and gives the window back its
 * scrolling and close button.
 */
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
constexpr float kLockedAlpha = 0.5f;
constexpr Vec2 kBeneathWindow{0, 870};
constexpr Vec2 kBuyCaptionSize{880, 170};

}  // namespace

InventoryWindowController::InventoryWindowController(Object& dollarMarketWindow)
    : dollarMarketWindow_(dollarMarketWindow),
      window_(ui::MakeWindow(
          object(), {.title = "window_inventory_btn", .size = {1020, 1440}, .at = {0, 60}, .tone = ui::Tone::Orange})),
      scroll_(ui::List(window_.panel, "scroll", {0, 28}, {890, 1230})) {
  object().Add<InterstitialDeliveryModeController>();
  for (const Upgrade upgrade : kRows) {
    auto& row = scroll_.content()
                    .AddChild(SavingKey(upgrade), {}, InventoryPanelController::kSize)
                    .Add<InventoryPanelController>(upgrade);
    row.shortOfDollars.Connect(this, &InventoryWindowController::OpenDollarMarket);
    // The tutorial's hand points at this button. `kRows` must keep its Fields entry, or
    // fieldBuyBtn() would dereference null.
    if (upgrade == Upgrade::Fields) fieldBuyBtn_ = &row.buyBtn().object();
  }
}

// The lesson has to be marked done before IsDue is asked, or the window would lock itself with no
// purchase left to release it.
void InventoryWindowController::OnEnable() {
  // With every bed bought already, nothing could end the tutorial.
  if (LevelLoader::instance->inventoryData.Current(Upgrade::Fields).price == 0) MarkDone(Lesson::Inventory);
  if (!IsDue(Lesson::Inventory)) return;
  SetScrollActive(false);
  // Connected before the step is announced, so that the lock cannot outlast a close that follows
  // at once.
  Listen(DeliveryEvents::CloseBuyInventoryTut, [this] { SetScrollActive(true); });
  DeliveryEvents::InvokeBuyingInventoryTut();
}

void InventoryWindowController::OpenDollarMarket() {
  object().Hide();
  dollarMarketWindow_.Show();
}

// Scrolling and closing are locked together, which keeps the player at the bed's row until the
// lesson ends.
void InventoryWindowController::SetScrollActive(bool active) {
  scroll_.interactable = active;
  window_.closeBtn->SetAvailable(active);
}

InventorySystem::InventorySystem(ui::GlossyButton& inventoryBtn, InventoryWindowController& window, Object& hud)
    : inventoryBtn_(inventoryBtn),
      inventoryWindow_(window.object()),
      inventoryTut_(hud.AddChild("inventoryTut")),
      // The window's own step goes with it, and a window that opens over it covers it.
      buyInventoryTut_(window.object().AddChild("buyInventoryTut")) {
  inventoryBtn.clicked.Connect(this, &InventorySystem::ShowWindow);
  ui::Caption(inventoryTut_, "delivery_tut_upgrades", {0, 520}, {860, 200}, ui::Tail::Down, -160);
  ui::AddHand(inventoryTut_).Tap(inventoryBtn.object());
  inventoryTut_.Hide();
  // Beneath the window, as every place within it would hide a text of the list, and the counters above it stay over
  // every window.
  ui::Caption(buyInventoryTut_, "delivery_tut_buy_bed", kBeneathWindow, kBuyCaptionSize);
  ui::AddHand(buyInventoryTut_).Tap(window.fieldBuyBtn());
  buyInventoryTut_.Hide();
}

void InventorySystem::OnEnable() {
  Listen(DeliveryEvents::BuyInventoryTut, [this] { buyInventoryTut_.Show(); });
  Listen(DeliveryEvents::CloseBuyInventoryTut, [this] { buyInventoryTut_.Hide(); });
}

// A due lesson with upgrades open gives a usable button with the hint, a finished lesson a usable
// button without it, and anything else a faded padlock. OpenInventory comes last because
// ShowWindow hides the hint, which SetActive would otherwise bring back over the window.
void InventorySystem::OnStart() {
  const bool hinted = IsDue(Lesson::Inventory) && Progress().UpgradesAreOpen();
  MakeInventoryBtnActiveByParameter(hinted || IsDone(Lesson::Inventory));
  inventoryTut_.SetActive(hinted);
  OpenInventory();
}

void InventorySystem::MakeInventoryBtnActiveByParameter(bool status) {
  inventoryBtn_.SetAvailable(status);
  inventoryBtn_.icon.sprite = LoadSprite(status ? "delivery/upgrade" : "ui/lock");
  inventoryBtn_.object().alpha = status ? 1 : kLockedAlpha;
}

void InventorySystem::OpenInventory() {
  // The exchange clears the request as it reads it, so one request opens the window once and not
  // at every later visit to the map.
  if (std::exchange(Progress().openInventory, false)) ShowWindow();
}

void InventorySystem::ShowWindow() {
  inventoryTut_.Hide();
  inventoryWindow_.Show();
}

}  // namespace pg::FlowerDelivery
