/*
 * Keeps the dollar balance in the save store, shows it on a counter and sells dollars for
 * crystals. The shop window adds no dollars itself: it hands price and amount to HardCurrency, and
 * the controller adds the dollars when buyDollarCurrency reports them. The window then plays the
 * flying icons, and the counter's text follows when they land.
 */
#include "delivery/upgrades/dollars.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/constants_values.h"
#include "core/saver.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "garden/income/hard_currency.h"
#include "services/ads/ad_system.h"

namespace pg::FlowerDelivery {
namespace {

struct DollarOffer {
  const char* art;
  int dollarValue;
  int crystalPrice;
};

constexpr std::array<DollarOffer, 3> kOffers{{
    {"delivery/dollars_1", 500, 25},
    {"delivery/dollars_2", 2200, 100},
    {"delivery/dollars_3", 7500, 300},
}};

}  // namespace

int DollarCurrencyController::TotalDollarCurrencyValue() {
  return Saver::GetData(ConstantsValues::totalDollarValueKey);
}

void DollarCurrencyController::AddIncomeToDollarCurrency(int income) {
  // The sum is made in 64 bits, so it cannot overflow before it is clamped. A balance of
  // 2147483000 plus 7500 stops at 2147483647, and 100 minus 250 gives 0.
  const auto total =
      std::clamp<std::int64_t>(std::int64_t{TotalDollarCurrencyValue()} + income, 0, std::numeric_limits<int>::max());
  Saver::SetData(ConstantsValues::totalDollarValueKey, static_cast<int>(total));
}

void DollarCurrencyController::OnEnable() {
  // Changes the stored balance only; the counter keeps its old text until the animation ends.
  Listen(HardCurrency::buyDollarCurrency, [](int /*crystals*/, int dollars) { AddIncomeToDollarCurrency(dollars); });
}

void DollarCurrencyController::SetAndShowTotalDollarCurrencyValue(int income) {
  AddIncomeToDollarCurrency(income);
  SetTotalDollarCurrencyText();
}

void DollarCurrencyController::SetTotalDollarCurrencyText() {
  counter_.label.text = std::to_string(TotalDollarCurrencyValue());
}

void DollarCurrencyController::ShowDollarAnimationWithoutAddingIncome(Vec2 from) {
  PlaySound(ConstantsValues::dollarFlySound);
  ui::FlyIcons(counter_.icon.sprite, counter_.icon.object(),
               {.from = from, .landed = Guard(this, [this] { SetTotalDollarCurrencyText(); })});
}

DollarMarketWindow::DollarMarketWindow() {
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "delivery_dollar_shop", .size = {960, 1020}, .tone = ui::Tone::Green});
  object().Add<InterstitialDeliveryModeController>();
  Object& offers = ui::Column(window.panel, "offers", {0, 26});
  for (const DollarOffer& offer : kOffers) {
    Object& row = ui::Card(offers, "offer", {}, {810, 240});
    ui::Picture(row, "picture", offer.art, {-262, -6});
    ui::Text(row, "dollarValue", std::to_string(offer.dollarValue), {-20, -6}, {230, 100},
             ui::kAmount.Colored(ui::kLime));
    auto& buyBtn = ui::PriceButton(row, "buyBtn", "ui/crystal", std::to_string(offer.crystalPrice), {248, 0},
                                   {270, 136}, ui::Tone::Blue);
    // The offer is captured by reference, which holds because kOffers is static. The row's
    // position is read at the click and not here, so it is the place where the row then stands.
    buyBtn.clicked.Connect(
        this, [this, &offer, &row] { BuyDollarCurrency(offer.crystalPrice, offer.dollarValue, row.CanvasPosition()); });
  }
}

void DollarMarketWindow::BuyDollarCurrency(int crystalPrice, int dollarValue, Vec2 from) {
  // Crystals that exactly match the price are enough. With fewer, nothing is spent and the crystal
  // market takes this window's place.
  if (HardCurrency::TotalHardCurrencyValue() < crystalPrice) {
    Log("open market");
    object().Hide();
    return HardCurrency::instance->OpenMarket(true);
  }
  // Comes before the animation, because the counter reads the stored balance when the icons land.
  HardCurrency::InvokeChangingHardCurrency(crystalPrice, dollarValue);
  DollarCurrencyController::instance->ShowDollarAnimationWithoutAddingIncome(from);
}

}  // namespace pg::FlowerDelivery
