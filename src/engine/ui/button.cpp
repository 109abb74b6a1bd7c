#include "engine/ui/button.h"

#include "engine/base/time.h"

namespace pg {
namespace {

constexpr float kSunkScale = 0.93f;
constexpr float kSinkSeconds = 0.06f;

}  // namespace

Button::Button() : face(object()) {
  pressed.Connect(this, [this] { held_ = true; });
  released.Connect(this, [this] { held_ = false; });
}

void Button::Update() {
  const float step = Time::realDelta() / kSinkSeconds;
  SetDepth(std::clamp(depth_ + (held_ ? step : -step), 0.0f, 1.0f));
}

void Button::OnDisable() {
  held_ = false;
  SetDepth(0);
}

void Button::SetDepth(float depth) {
  if (depth == depth_) return;
  // Only the change is applied, so that the face keeps whatever scale it was given.
  if (face) face->scale = face->scale * (Lerp(1, kSunkScale, depth) / Lerp(1, kSunkScale, depth_));
  depth_ = depth;
}

Toggle::Toggle(bool on) : on_(on) {
  clicked.Connect(this, [this] { SetOn(!on_); });
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) != on) changed.Emit(on);
}

}  // namespace pg
