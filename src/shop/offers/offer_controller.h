#pragma once

#include "engine/engine.h"
#include "shop/purchase/products.h"

namespace pg {

/// The pop-up of one offer. It closes as soon as any offer is granted.
class SpecialOfferWindow : public Component {
 public:
  explicit SpecialOfferWindow(ItemType offer);
  void CloseWindow() { object().Hide(); }

 protected:
  void OnEnable() override;
};

/// Keeps the sequence of offers, and pops the current one up when the player runs out of coins at certain levels.
class OfferController : public Singleton<OfferController> {
 public:
  /// Which later offer is current, from 1 to 3; 0 before the best offer.
  static int ReturnCountOfBoughtOffer();
  static void IncrementCountOfOffers();
  static ItemType CurrentOffer();

  explicit OfferController(Object& windows);

  /// Counts a flower that was bought with coins.
  void IncrementCountFlowersForOffer(int flowerLevel);
  /// Shows the pop-up of the current offer.
  void ReturnAvailableOffer() { WindowOf(CurrentOffer()).Show(); }
  Object& WindowOf(ItemType offer) const { return *windows_.at(offer); }

 private:
  struct Trigger;
  void CheckFlowerBuying(const Trigger& trigger, int flowerLevel);

  std::map<ItemType, Object*> windows_;
};

}  // namespace pg
