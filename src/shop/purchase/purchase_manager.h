#pragma once

#include "engine/engine.h"
#include "shop/purchase/products.h"

namespace pg {

class SuccessPurchaseLayer;

/// Grants the shop's products in any scene. What the scene does not have loaded is credited in the stored state.
class PurchaseManager : public Singleton<PurchaseManager> {
 public:
  /// One of the four offers has been granted.
  static inline Signal<> BuyBestOffer;

  explicit PurchaseManager(Object& windows);

  /// Grants the product, reports it and saves to the cloud.
  void ProcessPurchase(std::string_view productId);
  void SpawnWaitingWindow() { waitingWindow_.Show(); }
  void CloseWaitingWindow() { waitingWindow_.Hide(); }

  void AddEventCurrency(int dollar, double soft);

  static bool CheckBuyingFlowerbed(std::string_view id) { return flowerbedIDs.Contains(id); }
  static bool CheckBuyingFlowerbedAbTest(std::string_view id) { return flowerbedABTestIDs.Contains(id); }
  static bool CheckBuyingFlowerpot(std::string_view id) { return flowerpotIDs.Contains(id); }
  static bool CheckBuyingFlowerpotAbTest(std::string_view id) { return flowerpotABTestIDs.Contains(id); }

  /// From the choice of a product until its grant has finished.
  bool activeBuying = false;
  /// The windows that sell an extra bed and an extra pot; each is hidden after its grant.
  Handle<Object> extraFlowerbed;
  Handle<Object> extraFlowerpot;

 private:
  /// False for an unknown id, and when the product cannot be granted here.
  bool Grant(std::string_view id);
  void GrantBestOffer(const Product& product);
  void GrantLaterOffer(const Product& product);
  bool GrantExtraSlot(const ExtraSlotIds& set);
  bool GrantEventRewind(const Product& product);

  Object& waitingWindow_;
  SuccessPurchaseLayer& successWindows_;
};

/// Makes the button on its object sell a product.
class PurchaseButton : public Component {
 public:
  explicit PurchaseButton(ItemType type);
  /// Stores the sums that the grant will need, and has the product granted.
  void ClickBuy();

 private:
  const Product& product_;
};

}  // namespace pg
