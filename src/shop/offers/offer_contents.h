#pragma once

#include "engine/engine.h"
#include "shop/purchase/products.h"

namespace pg {

inline constexpr Vec2 kOfferWindowSize{940, 1180};

// Both lay out an offer's picture and its three gifts. They return the blank label of its coins, or null for an offer
// without coins.

/// Fills a panel of `kOfferWindowSize`, leaving room for a button at the bottom.
Label* AddOfferShowcase(Object& panel, const Product& offer);
/// Fills a card of the shop, leaving room for a button at the bottom right.
Label* AddOfferBanner(Object& card, const Product& offer);

/// Keeps the coins that an offer is worth up to date.
class OfferPanelController : public Component {
 public:
  OfferPanelController(Label& rewindSum, int minutes) : rewindSum_(rewindSum), minutes_(minutes) {}
  void UpdateSum();

 protected:
  void OnEnable() override { UpdateSum(); }

 private:
  Label& rewindSum_;
  int minutes_;
};

}  // namespace pg
