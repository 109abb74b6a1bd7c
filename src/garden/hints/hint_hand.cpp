#include "garden/hints/hint_hand.h"

namespace pg {
namespace {

/// One drag, and two taps, at the pace of the hand.
constexpr float kDragSeconds = 2.05f;
constexpr float kTapsSeconds = 1.9f;

}  // namespace

HintHand::HintHand() : hand_(object().Add<ui::Hand>()) { object().Hide(); }

bool HintHand::ShowFor(float seconds) {
  if (object().active()) return false;
  object().Show();
  After(seconds, [this] { object().Hide(); });
  return true;
}

void HintHand::ShowDrag(ui::Spot from, ui::Spot to) {
  if (ShowFor(kDragSeconds)) hand_.Drag(from, to);
}

void HintHand::ShowTaps(ui::Spot spot) {
  if (ShowFor(kTapsSeconds)) hand_.Tap(spot);
}

}  // namespace pg
