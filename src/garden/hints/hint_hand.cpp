/*
 * Shows players where to tap or drag: one hand hides itself after a timed double tap, the other is
 * built hidden for its owner to steer.
 */
#include "garden/hints/hint_hand.h"

#include "frame/kit/pictures.h"

namespace pg {
namespace {

constexpr float kTwoTapsSeconds = 1.9f;
constexpr Vec2 kFingertip = FromWorldUnits(-1, 0.8f);

}  // namespace

TapHint::TapHint() : hand_(object().Add<ui::Hand>()) { object().Hide(); }

void TapHint::Show(ui::Spot spot) {
  if (object().active()) return;
  object().Show();
  hand_.Tap(spot);
  After(kTwoTapsSeconds, [this] { object().Hide(); });
}

Object& AddDragHand(Object& parent, std::string name) {
  Object& hand = parent.AddChild(std::move(name));
  hand.scale = Vec2::All(kDragHandScale);
  // The parent's scale applies to a child's offset and size, so both are divided by it: 0.45 times
  // 1 / 0.45 leaves the glove at full size.
  Object& tip = hand.AddChild("tip", kFingertip / kDragHandScale);
  tip.scale = Vec2::All(1 / kDragHandScale);
  ui::Picture(tip, "ring", "ui/ring").object().scale = Vec2::All(0.6f);
  ui::AddGlove(tip);
  hand.Hide();
  return hand;
}

}  // namespace pg
