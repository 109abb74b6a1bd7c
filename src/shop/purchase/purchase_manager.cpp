#include "shop/purchase/purchase_manager.h"

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/main_mode_save_load.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "core/startup/internet_connection_controller.h"
#include "delivery/upgrades/dollars.h"
#include "garden/board/open_flower_storage.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "services/ads/ad_system.h"
#include "services/analytics/game_analytics_controller.h"
#include "shop/offers/offer_controller.h"
#include "shop/purchase/event_rewinds.h"
#include "shop/purchase/success_purchase_window.h"

namespace pg {
namespace {

constexpr int kVipBeds[] = {13, 14};

void OpenVipSlotsInSavedBoard() {
  std::optional<FlowerStorageSaver> board = SaveLoadManager::LoadFlowerStorageData();
  if (!board) board = MainModeSaveLoad::instance->savedStorageProgress;
  if (!board) return;
  for (const int bed : kVipBeds) board->flowerbedsOpened[bed] = true;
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

void PurchaseManager::ProcessPurchase(std::string_view productId) {
  CloseWaitingWindow();
  if (const Product* product = FindProduct(productId); !product) {
    Log(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{}'", productId));
  } else if (Grant(*product, productId)) {
    GameAnalyticsController::LogBuyIAP(productId);
  }
  SaveManager::SaveDataToCloud();
  activeBuying = false;
}

bool PurchaseManager::Grant(const Product& product, std::string_view id) {
  using enum ItemType;
  switch (product.type) {
    case smallHardPack:
    case middleHardPack:
    case fullHardPack:
    case hugeHardPack:
      HardCurrency::SetHardCurrencyValue(product.crystals);
      successWindows_.Spawn(product);
      break;
    case bestOffer: GrantBestOffer(product); break;
    case secondOffer:
    case thirdOffer:
    case fourthOffer: GrantLaterOffer(product); break;
    case buyFlowerbed:
    case buyFlowerpot: return GrantExtraSlot(product, id);
    case fruitSmallRewind:
    case fruitBigRewind: return GrantEventRewind(product);
  }
  return true;
}

void PurchaseManager::GrantBestOffer(const Product& product) {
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
  successWindows_.Spawn(product);
}

void PurchaseManager::GrantLaterOffer(const Product& product) {
  const double coins = Saver::GetDouble(ConstantsValues::lastOfferRewindSumKey);
  HardCurrency::SetHardCurrencyValue(product.crystals);
  AddEventCurrency(product.dollars, coins);
  successWindows_.Spawn(product, coins);
  OfferController::IncrementCountOfOffers();
  BuyBestOffer.Emit();
}

bool PurchaseManager::GrantExtraSlot(const Product& product, std::string_view id) {
  OpenFlowerStorage* board = OpenFlowerStorage::instance;
  if (!board) return false;
  GameAnalyticsController::instance->ChangePriceBranch(id == product.id ? kDefaultPriceBranch : kIncreasedPriceBranch);
  const bool isBed = product.type == ItemType::buyFlowerbed;
  isBed ? board->OpenExtraFlowerbed() : board->OpenExtraFlowerpot();
  successWindows_.Spawn(product);
  if (const Handle<Object>& window = isBed ? extraFlowerbed : extraFlowerpot) window->Hide();
  return true;
}

bool PurchaseManager::GrantEventRewind(const Product& product) {
  const auto paid = EventRewinds::Pay();
  if (!paid) return false;
  GameAnalyticsController::LogBooster(product.boosterLabel);
  successWindows_.Spawn(product, paid->sum, paid->currency);
  return true;
}

void PurchaseManager::AddEventCurrency(int dollar, double soft) {
  using FlowerDelivery::DollarCurrencyController;
  DollarCurrencyController::AddIncomeToDollarCurrency(dollar);
  if (DollarCurrencyController::instance) DollarCurrencyController::instance->SetTotalDollarCurrencyText();
  if (SoftCurrency* coins = SoftCurrency::instance) {
    coins->SetTotalSoftCurrencyValue(soft);
    coins->SetTotalSoftCurrencyText();
  } else {
    Saver::SetDouble(ConstantsValues::totalSoftValueKey, Saver::GetDouble(ConstantsValues::totalSoftValueKey) + soft);
  }
}

PurchaseButton::PurchaseButton(ItemType type) : product_(ProductOf(type)) {
  object().Get<Button>()->clicked.Connect(this, &PurchaseButton::ClickBuy);
}

void PurchaseButton::ClickBuy() {
  if (!InternetConnectionController::CheckInternetConnectionAndSpawnWindow()) return;
  PurchaseManager& shop = *PurchaseManager::instance;
  shop.SpawnWaitingWindow();
  shop.activeBuying = true;

  if (!product_.boosterLabel.empty()) EventRewinds::Prepare(object());
  if (product_.rewindMinutes > 0) {
    Saver::SetDouble(ConstantsValues::lastOfferRewindSumKey,
                     MainModeSaveLoad::instance->CountFlowerRewindForOffer(product_.rewindMinutes));
  }
  const bool increased =
      !product_.increasedId.empty() && GameAnalyticsController::instance->fieldPriceBranch == kIncreasedPriceBranch;
  shop.ProcessPurchase(increased ? product_.increasedId : product_.id);
}

}  // namespace pg
