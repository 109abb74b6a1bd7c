/*
 * Asks a supplied function for the seconds left on every update and shows them on a tag, which is
 * hidden at zero or below.
 */
#include "progression/hud_countdown.h"

namespace pg {

HudCountdown::HudCountdown(const ui::Art& icon, Format format, std::function<double()> secondsLeft)
    : format_(format), secondsLeft_(std::move(secondsLeft)) {
  const Vec2 size = object().size();
  if (icon.sprite) {
    label_ = &ui::Timer(object(), "timer", {}, size, icon);
  } else {
    label_ = &ui::Text(ui::Tag(object(), "timer", {}, size), "label", "", {0, -1}, size, ui::kLight.Sized(30));
  }
  // In both layouts the label's parent is the tag, and Update relies on that.
  label_->object().parent()->Hide();
}

void HudCountdown::Update() {
  const double seconds = secondsLeft_();
  Object& tag = *label_->object().parent();
  if (seconds <= 0) return tag.Hide();
  label_->text = format_(static_cast<float>(seconds));
  // The pop belongs to the moment of appearing, so a tag already on show gets only its new text.
  if (tag.active()) return;
  tag.Show();
  ui::Pop(tag);
}

}  // namespace pg
