#pragma once

#include "engine/engine.h"
#include "shop/purchase/products.h"

namespace pg {

/// The shop window: the current offer, the crystal packs and, where it can be had, the way to VIP membership.
class DonateWindowController : public Component {
 public:
  /// `vipWindow` may be null.
  explicit DonateWindowController(Object* vipWindow);
  /// Shows the current offer's panel alone.
  void ChangeOffer();

 protected:
  void OnEnable() override;

 private:
  void AddOffer(Object& place, const Product& offer);

  std::map<ItemType, Object*> offers_;
};

}  // namespace pg
