/*
 * Decides which offer is current and when its window pops up. The place in the sequence is a
 * stored count, read through ReturnCountOfBoughtOffer so that it stays within range. Purchases
 * reported by MarketWindow::boughtWithCoins are checked against a table of triggers, and one that
 * fires shows the window of the current offer.
 */
#include "shop/offers/offer_controller.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "frame/kit/kit.h"
#include "garden/income/soft_currency.h"
#include "garden/market/market_window.h"
#include "progression/level/level_controller.h"
#include "shop/offers/offer_contents.h"
#include "shop/purchase/purchase_manager.h"

namespace pg {

using namespace ConstantsValues;

// One occasion for the pop-up: the highest flower level reached, the level of the flower bought,
// the least number of such purchases, and the key that marks the occasion as used.
struct OfferController::Trigger {
  int playerLevel;
  int flowerLevel;
  int purchases;
  const char* shownKey;
};

namespace {

constexpr int kLastOffer = kOffers.size() - 1;

}  // namespace

SpecialOfferWindow::SpecialOfferWindow(ItemType offer) {
  const Product& product = ProductOf(offer);
  Object& panel =
      ui::MakeWindow(object(), {.title = product.titleKey, .size = kOfferWindowSize, .tone = ui::Tone::Purple}).panel;
  if (Label* coins = AddOfferShowcase(panel, product))
    object().Add<OfferPanelController>(*coins, product.rewindMinutes);
  Object& pulsing = panel.AddChild("buy", {0, kOfferWindowSize.y / 2 - 160});
  ui::Pulse(pulsing, 0.03f);
  ui::TextButton(pulsing, "buyBtn", "shop_get", {}).object().Add<PurchaseButton>(offer);
}

void SpecialOfferWindow::OnEnable() { Listen(PurchaseManager::BuyBestOffer, &SpecialOfferWindow::CloseWindow); }

int OfferController::ReturnCountOfBoughtOffer() {
  // The cloud record carries the best offer but not this count, so the two must be brought in line.
  const int least = Saver::HasKey(bestOfferBoughtKey) ? 1 : 0;
  // With the best offer bought, a stored 0 is read as 1; a number past the end is read as the last
  // index.
  return std::clamp(Saver::GetData(countOfBoughtOfferKey), least, kLastOffer);
}

void OfferController::IncrementCountOfOffers() {
  // Goes round the later offers without returning to 0: with a last index of 3, the counts run 0,
  // 1, 2, 3, 1. If the best offer's key is already stored, a 0 is read as 1 and becomes 2, so it
  // matters which is written first.
  Saver::SetData(countOfBoughtOfferKey, ReturnCountOfBoughtOffer() % kLastOffer + 1);
}

ItemType OfferController::CurrentOffer() {
  return Saver::HasKey(bestOfferBoughtKey) ? kOffers[ReturnCountOfBoughtOffer()] : ItemType::bestOffer;
}

OfferController::OfferController(Object& windows) {
  // Writes the corrected count back, so the stored value agrees with the best offer's key from
  // here on.
  Saver::SetData(countOfBoughtOfferKey, ReturnCountOfBoughtOffer());
  for (const ItemType offer : kOffers) {
    const std::string name = fmt::format("{}Window", ProductOf(offer).name);
    windows_[offer] = &ui::AddWindow<SpecialOfferWindow>(windows, name, offer).object();
  }
  MarketWindow::boughtWithCoins.Connect(this, &OfferController::IncrementCountFlowersForOffer);
}

void OfferController::IncrementCountFlowersForOffer(int flowerLevel) {
  static constexpr Trigger kTriggers[] = {
      {24, 19, 5, showBestOfferOn24LvlKey},     {36, 31, 6, showBestOfferOn36LvlKey},
      {53, 47, 10, showBestOfferOn53LvlKey},    {68, 62, 12, showBestOfferOn68LvlKey},
      {82, 76, 12, showBestOfferOn82LvlKey},    {101, 95, 15, showBestOfferOn101LvlKey},
      {110, 104, 16, showBestOfferOn110LvlKey},
  };
  for (const Trigger& trigger : kTriggers) {
    // The flower levels in the table all differ, so one purchase matches one trigger at most and
    // is counted once.
    if (!Saver::HasKey(trigger.shownKey)) CheckFlowerBuying(trigger, flowerLevel);
  }
}

void OfferController::CheckFlowerBuying(const Trigger& trigger, int flowerLevel) {
  if (flowerLevel != trigger.flowerLevel || LevelController::HighestFlowerLevel() != trigger.playerLevel) return;
  const int purchases = Saver::GetData(countOfBuyingFlowersForOfferKey) + 1;
  // Both conditions must hold. For the first trigger, a fifth purchase that leaves enough coins
  // for the current price does not fire; the count stays at 5 and the sixth is tested again.
  const bool fires = purchases >= trigger.purchases && SoftCurrency::instance->TotalSoftCurrencyValue() <
                                                           MarketWindow::instance->CountCurrentPrice(flowerLevel);
  Saver::SetData(countOfBuyingFlowersForOfferKey, fires ? 0 : purchases);
  if (!fires) return;
  // Marked as used before the window opens, so each trigger fires once.
  Saver::SetFlag(trigger.shownKey);
  ReturnAvailableOffer();
}

}  // namespace pg
