/*
 * Assembles the map scene from a common skeleton and connects its buttons. Scenery and the level
 * map go into the world, header, footer and buttons into the hud, balances into the overlay, and
 * the two shop windows into the windows layer. The order of construction matters where one part is
 * handed to another: the dollar window comes before the upgrades window that receives it, and the
 * upgrades button and window come before InventorySystem. The skeleton is returned so that the
 * caller can go on wiring it.
 */
#include "delivery/map/map_scene.h"

#include "delivery/map/level_map.h"
#include "delivery/navigation.h"
#include "delivery/upgrades/dollars.h"
#include "delivery/upgrades/inventory_window.h"
#include "frame/kit/kit.h"
#include "garden/income/hard_currency.h"
#include "services/ads/ad_system.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kCountersY = -892;
constexpr float kButtonsY = 886;
constexpr Vec2 kUpgradesPosition{-84, kButtonsY};
constexpr Vec2 kUpgradesSize{520, 136};
/// Above the windows' backdrops, so that the balances can be read while buying.
constexpr int kCountersOrder = -1;

}  // namespace

ui::SceneSkeleton BuildLevelMapScene(Object& scene) {
  const ui::SceneSkeleton skeleton = ui::BuildSceneSkeleton(scene);
  Object& hud = skeleton.hud;
  ui::Picture(skeleton.world, "lawn", "delivery/map_lawn");
  skeleton.world.AddChild("levels", {0, 75}, {kCanvasSize.x, 1470}).Add<LevelMapController>();
  ui::Picture(hud, "header", "delivery/map_header", {0, -770});
  ui::Picture(hud, "shop", "delivery/storefront", {0, -770}, {380, 308});
  ui::Picture(hud, "footer", "delivery/map_footer", {0, 850});

  Object& counters = skeleton.overlay.AddChild("counters");
  counters.order = kCountersOrder;
  const ui::Counter dollars = ui::AddCounter(counters, "dollars", "delivery/dollar", {-350, kCountersY}, 310);
  skeleton.scripts.Add<DollarCurrencyController>(dollars);
  AddCrystalCounter(skeleton.scripts, counters, {390, kCountersY});

  Object& dollarShop = ui::AddWindow<DollarMarketWindow>(skeleton.windows, "DollarMarketWindow").object();
  auto& upgrades = ui::AddWindow<InventoryWindowController>(skeleton.windows, "InventoryWindow", dollarShop);
  // This button shows an interstitial before going back, while the sceneBack handler set below
  // goes back directly.
  ui::IconButton(hud, "mainModeBtn", "ui/back", {-450, kButtonsY}, 130, ui::Tone::Blue).clicked.Connect(&hud, [] {
    AdSystem::instance->ShowInterstitialAds();
    ReturnToMainMode();
  });
  // The button is half clear until it opens; this keeps the wood from showing through it.
  ui::Picture(hud, "inventoryBtnBase", ui::Toned("ui/button", ui::Tone::Grey), kUpgradesPosition, kUpgradesSize);
  // Uses the same position and size constants as the base picture above, so the two cover each
  // other exactly; change them together.
  auto& inventoryBtn = ui::IconTextButton(hud, "inventoryBtn", "delivery/upgrade", "window_inventory_btn",
                                          kUpgradesPosition, kUpgradesSize, ui::Tone::Orange);
  ui::IconButton(hud, "dollarShopBtn", "delivery/dollar", {290, kButtonsY}, 130, ui::Tone::Green)
      .clicked.Connect(&hud, [&dollarShop] { dollarShop.Show(); });
  ui::IconButton(hud, "crystalShopBtn", "ui/crystal", {450, kButtonsY}, 130, ui::Tone::Purple)
      .clicked.Connect(&hud, [] { HardCurrency::instance->OpenMarket(true); });
  auto& inventory = skeleton.scripts.Add<InventorySystem>(inventoryBtn, upgrades, hud);

  // The manager asks through this callback at the time it needs the answer. The lambda holds a
  // reference to the InventorySystem, which must therefore live as long as the callback is in use.
  skeleton.manager.tutorialOnScreen = [&inventory] { return inventory.IsBuyStepOnScreen(); };
  skeleton.manager.sceneBack = ReturnToMainMode;
  return skeleton;
}

}  // namespace pg::FlowerDelivery
