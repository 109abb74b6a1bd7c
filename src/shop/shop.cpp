/*
 * Fits a scene with as much of the shop as it can use. Every variant gets the purchase manager and
 * the crystal window; an event adds its two rewind packs, and the garden adds VIP membership, the
 * offers and the extra slots. Windows are made before the systems and buttons that are given
 * references to them.
 */
#include "shop/shop.h"

#include "frame/windows/touch_controller.h"
#include "garden/board/locked_slot_window.h"
#include "garden/board/open_flower_storage.h"
#include "garden/income/hard_currency.h"
#include "shop/donate_window.h"
#include "shop/offers/offer_controller.h"
#include "shop/purchase/event_rewinds.h"
#include "shop/purchase/purchase_manager.h"
#include "shop/vip/vip_membership_system.h"
#include "shop/vip/vip_windows.h"

namespace pg {
namespace {

// UIManagerSystem and HardCurrency must already be on `scripts`, since both are told which window
// to open as the market. `vipWindow` is null in a scene without membership.
Object& AddCrystalShop(Object& scripts, Object& windows, Object* vipWindow) {
  scripts.Add<PurchaseManager>(windows);
  Object& shop = ui::AddWindow<DonateWindowController>(windows, "DonateWindow", vipWindow).object();
  scripts.Get<UIManagerSystem>()->marketWindow = shop;
  scripts.Get<HardCurrency>()->marketWindow = shop;
  return shop;
}

// Returns the window it was given, so that the caller can store it for GrantExtraSlot to hide.
Object& SellSlotIn(Object& lockedSlotWindow, ItemType slot) {
  lockedSlotWindow.Get<LockedSlotWindow>()->buyBtn->object().Add<PurchaseButton>(slot);
  return lockedSlotWindow;
}

}  // namespace

void AddShop(const ui::SceneSkeleton& scene) { AddCrystalShop(scene.scripts, scene.windows, nullptr); }

void AddShop(const CommonEventLogic::EventScene& scene) {
  AddShop(scene.skeleton);
  scene.skeleton.scripts.Add<EventRewinds>(scene);
  scene.rewindWindow.smallPack->buyRewindBtn().object().Add<PurchaseButton>(ItemType::fruitSmallRewind);
  scene.rewindWindow.bigPack->buyRewindBtn().object().Add<PurchaseButton>(ItemType::fruitBigRewind);
}

void AddShop(const GardenScene& garden) {
  Object& scripts = *garden.scripts;
  Object& windows = *garden.windows;

  scripts.Add<VipMembershipSystem>(ui::AddWindow<VIPDailyRewardWindow>(windows, "VIPDailyRewardWindow").object());
  // Made before the crystal shop, which takes its address.
  Object& vipWindow = ui::AddWindow<VIPMembershipWindow>(windows, "VIPMembershipWindow").object();
  Object& shop = AddCrystalShop(scripts, windows, &vipWindow);
  for (Object* button : {garden.hud.shopBtn, garden.hud.addCrystalsBtn}) button->Add<TouchController>(shop);

  auto& offers = scripts.Add<OfferController>(windows);
  auto& offerBtn = garden.hud.offerBtn->Add<TouchController>(offers.WindowOf(OfferController::CurrentOffer()));
  // Each granted offer can change which one is current, so the button is pointed at its window
  // again. The signal is static and outlives the scene, while the lambda refers to this scene's
  // button and offers.
  PurchaseManager::BuyBestOffer.Connect(
      &offerBtn, [&] { offerBtn.mainWindow = offers.WindowOf(OfferController::CurrentOffer()); });
  // Stays on the first offer, unlike the button above, which follows the current one.
  scripts.Get<OpenFlowerStorage>()->bestOfferWindow = offers.WindowOf(ItemType::bestOffer);

  // Exists only once AddCrystalShop has run.
  PurchaseManager& purchases = *scripts.Get<PurchaseManager>();
  purchases.extraFlowerbed = SellSlotIn(*garden.extraFlowerbedWindow, ItemType::buyFlowerbed);
  purchases.extraFlowerpot = SellSlotIn(*garden.extraFlowerpotWindow, ItemType::buyFlowerpot);
}

// False in a scene that has no purchase manager.
bool IsPurchaseUnderWay() { return PurchaseManager::instance && PurchaseManager::instance->activeBuying; }

}  // namespace pg
