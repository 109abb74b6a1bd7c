#pragma once

#include <vector>

#include "frame/kit/kit.h"

namespace pg {

struct RewindOffer;

/// Sells one span of the garden's income.
class RewindPanel : public Component {
 public:
  RewindPanel(const RewindOffer& offer, Object& window);

  /// The first rewind of the shortest span is a gift.
  bool IsFree() const;
  void MakeButtonsInteractable();

  ui::GlossyButton& buyRewindBtn;
  Signal<> bought;

 protected:
  void OnEnable() override;

 private:
  void BuyRewindTime();
  Routine RestAfterPurchase();

  const RewindOffer& offer_;
  Object& window_;
  Label& hoursText_;
  Label& incomeHoursText_;
};

/// Pays at once, for crystals, what the potted flowers would earn in a while.
class RewindTimeWindow : public Component {
 public:
  RewindTimeWindow();

 protected:
  void OnEnable() override;

 private:
  void CheckIfEnoughMoneyForRewinding();

  std::vector<RewindPanel*> rewindPanels_;
};

}  // namespace pg
