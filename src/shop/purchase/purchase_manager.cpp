/*
 * Carries a tap on a product button through to the credited goods. The button stores what the
 * grant will need, marks the purchase as under way and passes an id to the manager, which matches
 * it to a kind of product, credits it, queues a success window and saves to the cloud. All of this
 * runs inside the click, so sums have to be stored before the grant reads them. Coins, dollars and
 * the VIP slots go to the live scene if it has them and to the saved state otherwise, while an
 * extra slot needs the live board.
 */
#include "shop/purchase/purchase_manager.h"

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/main_mode_save_load.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "core/startup/internet_connection_controller.h"
#include "delivery/upgrades/dollars.h"
#include "garden/board/open_flower_storage.h"
#include "garden/board/slot_groups.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "services/ads/ad_system.h"
#include "services/analytics/game_analytics_controller.h"
#include "shop/offers/offer_controller.h"
#include "shop/purchase/event_rewinds.h"
#include "shop/purchase/success_purchase_window.h"

namespace pg {
namespace {

// Taken off the earned count so that the first bed for sale has index 0: with 5 beds earned, 5 - 2
// = 3 picks the fourth id.
constexpr int kBedsNeverSold = 2;
constexpr int kPotsNeverSold = 1;

/// The id of the slot that is up for sale, on the player's price branch. A branch that is not known counts as
/// "default".
std::string NextSlotId(ItemType type) {
  const bool isBed = type == ItemType::buyFlowerbed;
  const ExtraSlotIds& increased = isBed ? flowerbedABTestIDs : flowerpotABTestIDs;
  const ExtraSlotIds& usual = isBed ? flowerbedIDs : flowerpotIDs;
  const ExtraSlotIds& set = GameAnalyticsController::instance->fieldPriceBranch == increased.branch ? increased : usual;
  const int sold = isBed ? FlowerbedsController::instance->CountEarnedFlowerbeds() - kBedsNeverSold
                         : FlowerPotsController::instance->CountEarnedFlowerpots() - kPotsNeverSold;
  // The clamp keeps the index inside the set: 1 earned bed gives -1 and so the first id, and 15 or
  // more give 12, the last of 13.
  return set.All()[std::clamp(sold, 0, set.count - 1)];
}

// Stands in for the live board when the best offer is bought in a scene without one. It starts
// from the stored board or, failing that, from the progress held in memory, and changes nothing if
// there is neither. The save, its backup and the copy in memory all get the result, because one
// left out would still have the slots closed.
void OpenVipSlotsInSavedBoard() {
  std::optional<FlowerStorageSaver> board = SaveLoadManager::LoadFlowerStorageData();
  if (!board) board = MainModeSaveLoad::instance->savedStorageProgress;
  if (!board) return;
  for (const int bed : FlowerbedsController::kVipBeds) board->flowerbedsOpened[bed] = true;
  board->flowerPotsOpened.back() = true;
  SaveLoadManager::SaveFlowerStorageData(*board);
  SaveLoadManager::SaveFlowerStorageDataBackup(*board);
  MainModeSaveLoad::instance->UpdateProgressData(*board);
}

}  // namespace

PurchaseManager::PurchaseManager(Object& windows)
    : waitingWindow_(windows.AddChild("PurchaseWaitingWindow", {}, kCanvasSize)),
      successWindows_(windows.AddChild("successPurchaseParent").Add<SuccessPurchaseLayer>()) {
  // A grant is over within its frame, so there is nothing to draw.
  waitingWindow_.Add<Touchable>();
  waitingWindow_.Hide();
}

// An id that could not be granted is not reported as bought, but the cloud save and the reset of
// the flag happen either way. Without the reset, a failed grant would leave IsPurchaseUnderWay
// true.
void PurchaseManager::ProcessPurchase(std::string_view productId) {
  CloseWaitingWindow();
  if (Grant(productId)) GameAnalyticsController::LogBuyIAP(productId);
  SaveManager::SaveDataToCloud();
  activeBuying = false;
}

// The slot ids are tried first because the products of the extra bed and pot have no id of their
// own to be found by. Of the other kinds, only a rewind can still fail once its product is found.
bool PurchaseManager::Grant(std::string_view id) {
  if (CheckBuyingFlowerbed(id)) return GrantExtraSlot(flowerbedIDs);
  if (CheckBuyingFlowerbedAbTest(id)) return GrantExtraSlot(flowerbedABTestIDs);
  if (CheckBuyingFlowerpot(id)) return GrantExtraSlot(flowerpotIDs);
  if (CheckBuyingFlowerpotAbTest(id)) return GrantExtraSlot(flowerpotABTestIDs);

  const Product* product = FindProduct(id);
  if (!product) {
    Log(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", id));
    return false;
  }
  if (product->IsRewind()) return GrantEventRewind(*product);
  if (product->type == ItemType::bestOffer) {
    GrantBestOffer(*product);
  } else if (product->IsLaterOffer()) {
    GrantLaterOffer(*product);
  } else {
    // This passes the crystals of the pack, not a new total.
    HardCurrency::SetHardCurrencyValue(product->crystals);
    successWindows_.SpawnSuccessPurchaseWindow(*product);
  }
  return true;
}

void PurchaseManager::GrantBestOffer(const Product& product) {
  // The count goes up before the signal, because the garden's listener asks for the current offer
  // as soon as it fires.
  OfferController::IncrementCountOfOffers();
  Saver::SetFlag(ConstantsValues::bestOfferBoughtKey);
  BuyBestOffer.Emit();
  HardCurrency::SetHardCurrencyValue(product.crystals);
  if (OpenFlowerStorage::instance) {
    OpenFlowerStorage::instance->OpenFlowerbedsByVIPMembership();
  } else {
    OpenVipSlotsInSavedBoard();
  }
  AdSystem::instance->SaveAdsStatus(true);
  successWindows_.SpawnSuccessPurchaseWindow(product);
}

void PurchaseManager::GrantLaterOffer(const Product& product) {
  // ClickBuy worked this sum out and stored it. The credit and the success window share the one
  // value, so the player gets what is shown.
  const double coins = Saver::GetDouble(ConstantsValues::lastOfferRewindSumKey);
  HardCurrency::SetHardCurrencyValue(product.crystals);
  AddEventCurrency(product.dollars, coins);
  successWindows_.SpawnSuccessPurchaseWindow(product, coins);
  OfferController::IncrementCountOfOffers();
  BuyBestOffer.Emit();
}

bool PurchaseManager::GrantExtraSlot(const ExtraSlotIds& set) {
  OpenFlowerStorage* board = OpenFlowerStorage::instance;
  // Leaves before anything has changed, so that ProcessPurchase reports no sale.
  if (!board) return false;
  GameAnalyticsController::instance->ChangePriceBranch(set.branch);
  const bool isBed = set.type == ItemType::buyFlowerbed;
  isBed ? board->OpenExtraFlowerbed() : board->OpenExtraFlowerpot();
  successWindows_.SpawnSuccessPurchaseWindow(ProductOf(set.type));
  // Only the garden fills these handles, so an empty one is skipped.
  if (const Handle<Object>& window = isBed ? extraFlowerbed : extraFlowerpot) window->Hide();
  return true;
}

bool PurchaseManager::GrantEventRewind(const Product& product) {
  // Pays what EventRewinds::Prepare set up at the click. An empty result ends the grant with no
  // booster logged and no window.
  const auto paid = EventRewinds::Pay();
  if (!paid) return false;
  GameAnalyticsController::LogBooster(product.boosterLabel);
  successWindows_.SpawnSuccessPurchaseWindow(product, paid->sum, paid->currency);
  return true;
}

// Both arguments are amounts to add. Each currency is handled by itself, so a scene may have one
// counter live and the other only in the store.
void PurchaseManager::AddEventCurrency(int dollar, double soft) {
  using FlowerDelivery::DollarCurrencyController;
  if (DollarCurrencyController* dollars = DollarCurrencyController::instance) {
    dollars->SetAndShowTotalDollarCurrencyValue(dollar);
  } else {
    DollarCurrencyController::AddIncomeToDollarCurrency(dollar);
  }
  if (SoftCurrency* coins = SoftCurrency::instance) {
    coins->SetTotalSoftCurrencyValue(soft);
    coins->SetTotalSoftCurrencyText();
  } else {
    Saver::AddDouble(ConstantsValues::totalSoftValueKey, soft);
  }
}

// The object must have its Button before this component is added.
PurchaseButton::PurchaseButton(ItemType type) : product_(ProductOf(type)) {
  object().Get<Button>()->clicked.Connect(this, &PurchaseButton::ClickBuy);
}

void PurchaseButton::ClickBuy() {
  // Without a connection nothing has been touched yet: no waiting window, no flag and no stored
  // sum.
  if (!InternetConnectionController::CheckInternetConnectionAndSpawnWindow()) return;
  PurchaseManager& shop = *PurchaseManager::instance;
  shop.SpawnWaitingWindow();
  shop.activeBuying = true;

  if (product_.IsRewind()) EventRewinds::Prepare(object());
  // Has to precede ProcessPurchase, as GrantLaterOffer reads this key. Each later offer overwrites
  // the sum of the one before.
  if (product_.IsLaterOffer()) {
    Saver::SetDouble(ConstantsValues::lastOfferRewindSumKey,
                     MainModeSaveLoad::instance->CountFlowerRewindForOffer(product_.rewindMinutes));
  }
  // An empty id means an extra bed or pot, whose id depends on how many slots are earned at the
  // moment of the click.
  shop.ProcessPurchase(product_.id.empty() ? NextSlotId(product_.type) : std::string(product_.id));
}

}  // namespace pg
