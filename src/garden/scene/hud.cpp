/*
 * Lays out the HUD and creates the components that drive it. Plain feature buttons are just built
 * and handed back in `GardenHud`, for other code to gate and connect; the counters, the level
 * emblem, quick buy and the sell zone come with their own components. The returned pointers refer
 * to objects in the HUD's tree and own nothing.
 */
#include "garden/scene/hud.h"

#include "frame/kit/kit.h"
#include "garden/income/fly_animations.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "garden/market/quick_buy.h"
#include "garden/selling/delete_flower_system.h"
#include "progression/level/level_player_system.h"

namespace pg {
namespace {

// Offsets from the middle of the canvas, with y growing downward: the negative rows are at the
// top, the shelf at the bottom.
constexpr float kCounterRow = -888;
constexpr float kTopRow = -706;
constexpr float kShelfRow = 858;
constexpr float kTopButton = 128;
constexpr float kShelfButton = 150;
constexpr Vec2 kTimerSize{230, 60};
/// Taps push its green up.
constexpr Color kIncomeColor{0.18f, 0.42f, 0.12f};

Object* AddFeatureButton(Object& hud, std::string name, const char* icon, Vec2 at, float size) {
  // Slightly taller than wide: size 150 gives a plate of 150 by 156, with an icon of 120 raised by
  // 7.5.
  Object& button = ui::PictureButton(hud, std::move(name), "garden/tile", at, Vec2{1, 1.04} * size).object();
  ui::Picture(button, "icon", icon, {0, -size * 0.05f}, Vec2::All(size * 0.8f));
  return &button;
}

void AddCoinCounter(Object& scripts, Object& hud) {
  constexpr float kX = 20;
  Object& line = ui::Picture(hud, "incomeLine", "garden/income_plate", {kX + 6, kCounterRow + 64}).object();
  Label& perSecond =
      ui::Text(line, "softCurrencyPerSecondText", "", {0, 6}, {250, 46}, ui::kHeading.Sized(32).Colored(kIncomeColor));
  // A long sum has to stay on one line, as the plate has room for no second one.
  perSecond.style.wrap = false;
  const ui::Counter coins = ui::AddCounter(hud, "coinCounter", "ui/coin", {kX, kCounterRow}, 330);
  scripts.Add<SoftCurrency>(coins.label, perSecond);
  // Sits on the counter rather than on `scripts`, and is given the counter's icon.
  coins.root.Add<CoinsFlyAnimController>(coins.icon.object());
}

}  // namespace

GardenHud BuildGardenHud(Object& scripts, Object& hud) {
  GardenHud parts{.root = &hud};
  const LevelPlayerSystem& level = scripts.Add<LevelPlayerSystem>(hud, Vec2{-452, kCounterRow + 16});
  parts.levelBtn = level.levelBtn;
  parts.resetIcon = level.resetIcon;
  AddCoinCounter(scripts, hud);
  // Found by its name, so a rename of that child inside the crystal counter would break this
  // lookup.
  parts.addCrystalsBtn = AddCrystalCounter(scripts, hud, {372, kCounterRow}, true).Find("plusBtn");

  // The wheel is outermost, where its countdown hangs clear of the flowers.
  parts.wofBtn = AddFeatureButton(hud, "wofBtn", "progression/icon_wheel", {-450, kTopRow}, kTopButton);
  parts.questsBtn = AddFeatureButton(hud, "questsBtn", "progression/icon_quests", {-310, kTopRow}, kTopButton);
  parts.offerBtn = AddFeatureButton(hud, "offerBtn", "garden/icon_offer", {-170, kTopRow}, kTopButton);
  parts.eventsBtn = AddFeatureButton(hud, "eventsBtn", "garden/icon_events", {310, kTopRow}, kTopButton);
  parts.settingsBtn = AddFeatureButton(hud, "settingsBtn", "garden/icon_settings", {450, kTopRow}, kTopButton);
  // This place and the next share the gap between the offer and events buttons. They are 66 apart
  // and 60 high, which leaves 6 between them.
  parts.extraAccelerationTimerPlace = &hud.AddChild("extraAccelerationTimerPlace", {74, kTopRow - 34}, kTimerSize);
  parts.discountTimerPlace = &hud.AddChild("discountTimerPlace", {74, kTopRow + 32}, kTimerSize);
  parts.extraIncomeTimerPlace = &hud.AddChild("extraIncomeTimerPlace", {384, kCounterRow + 80}, kTimerSize);

  // Pivoted at its bottom edge, so the picture stands on the lower end of the canvas whatever its
  // height.
  ui::Picture(hud, "shelf", "garden/shelf", {0, kCanvas.max.y}).object().pivot = {0.5, 1};
  parts.accelerationBtn =
      AddFeatureButton(hud, "accelerationBtn", "progression/icon_acceleration", {-450, kShelfRow}, kShelfButton);
  // The inner buttons stand at 290 either side to make room for quick buy: their inner edges are
  // at 215, and its 400 wide button ends at 200.
  parts.rewindTimeBtn =
      AddFeatureButton(hud, "rewindTimeBtn", "progression/icon_rewind", {-290, kShelfRow}, kShelfButton);
  parts.marketBtn = AddFeatureButton(hud, "marketBtn", "garden/icon_market", {290, kShelfRow}, kShelfButton);
  parts.shopBtn = AddFeatureButton(hud, "shopBtn", "garden/icon_shop", {450, kShelfRow}, kShelfButton);
  const QuickBuy& quickBuy = scripts.Add<QuickBuy>(hud, Vec2{0, kShelfRow - 4});
  // Must come after quick buy: the sell zone copies the position and parent of that button, and
  // keeps a reference to it for swapping the two.
  scripts.Add<DeleteFlowerSystem>(quickBuy.quickBuyBtn.object());
  return parts;
}

}  // namespace pg
