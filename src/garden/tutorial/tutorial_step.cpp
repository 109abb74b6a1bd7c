#include "garden/tutorial/tutorial_step.h"

#include <array>
#include <limits>

#include "frame/kit/kit.h"

namespace pg {
namespace {

constexpr Vec2 kCaptionSize{860, 210};
constexpr Vec2 kCaptionAt{0, 440};
/// From the edge of the spotlight to the middle of the caption.
constexpr float kCaptionGap = 340;
constexpr float kSpotlightMargin = 40;
/// A target that only pulses does not move its spotlight.
constexpr float kSpotlightSlack = 14;
/// How far the caption moves between two places that it tries.
constexpr float kCaptionStep = 40;
constexpr int kCaptionTries = 24;
constexpr float kCaptionMargin = 20;

/// A dark canvas with a hole; one picture, as pieces would show seams at some window sizes.
Sprite DarkAround(const Rect& lit) {
  const std::string hole = fmt::format(R"(x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" rx="70")", lit.min.x,
                                       lit.min.y, lit.size().x, lit.size().y);
  return Sprite::FromSvg("spotlight " + hole, fmt::format(R"svg(
<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="-540 -960 1080 1920">
  <mask id="hole"><rect x="-540" y="-960" width="1080" height="1920" fill="#FFF"/><rect {0}/></mask>
  <rect x="-540" y="-960" width="1080" height="1920" opacity=".5" mask="url(#hole)"/>
  <rect {0} fill="none" stroke="#FFF08A" stroke-width="22" opacity=".3"/>
  <rect {0} fill="none" stroke="#FFF08A" stroke-width="7"/>
</svg>)svg",
                                                          hole));
}

}  // namespace

Object& TutorialStep::Add(Object& parent, std::string name, std::string_view captionKey) {
  Object& step = parent.AddChild(std::move(name));
  step.Hide();
  step.Add<TutorialStep>(captionKey);
  return step;
}

TutorialStep::TutorialStep(std::string_view captionKey)
    : blocker_(object().AddChild("blocker", {}, kCanvasSize)),
      dark_(ui::Picture(object(), "dark", {}, {}, kCanvasSize)),
      pointer_(object().AddChild("pointer")),
      caption_(*ui::Caption(pointer_, captionKey, kCaptionAt, kCaptionSize).object().parent()),
      hand_(ui::AddHand(pointer_)) {
  blocker_.Add<Touchable>();
  SetWaiting(false);
}

void TutorialStep::Spotlight(Object& target) {
  target_ = target;
  aim = [this](ui::Hand& hand) {
    if (!target_ || !target_->visible()) return object().Hide();
    const Rect bounds = target_->CanvasBounds();
    PlaceSpotlight(Rect::Around(bounds.center(), bounds.size() + Vec2::All(kSpotlightMargin)));
    hand.Tap(bounds.center());
  };
  SetWaiting(false);
}

void TutorialStep::SetWaiting(bool waiting) {
  blocker_.SetActive(waiting);
  dark_.object().SetActive(!waiting && target_);
  pointer_.SetActive(!waiting);
  // The window beneath has settled: its texts are where they stay.
  if (!waiting) lit_ = {};
}

void TutorialStep::PlaceSpotlight(const Rect& lit) {
  if ((lit.min - lit_.min).length() + (lit.max - lit_.max).length() < kSpotlightSlack) return;
  lit_ = lit;
  dark_.sprite = DarkAround(lit);
  if (pointer_.active()) PlaceCaption(lit);
}

void TutorialStep::PlaceCaption(const Rect& lit) {
  // The hand comes from below, except at the very bottom, so the caption can sit close above.
  const bool atBottom = lit.max.y > kCanvas.max.y - kCaptionSize.y / 2;
  const float above = lit.min.y - (atBottom ? kCaptionGap : kCaptionSize.y) * 0.75f, below = lit.max.y + kCaptionGap;
  const std::array spared{target_.get()};
  const std::vector<ui::Readable> readables = ui::ReadablesBeneath(object(), kCanvas, {}, spared);
  const Rect room{kCanvas.min + Vec2::All(kCaptionMargin), kCanvas.max - Vec2::All(kCaptionMargin)};

  // The nearest place on the screen that hides nothing, or else the one that hides least.
  float best = caption_.position.y, hidden = std::numeric_limits<float>::max();
  for (int i = 0; i < kCaptionTries && hidden > 0; ++i) {
    for (const float y : {above - kCaptionStep * static_cast<float>(i), below + kCaptionStep * static_cast<float>(i)}) {
      const Rect bubble = Rect::Around({caption_.position.x, y}, kCaptionSize);
      if (bubble.Intersection(room) != bubble) continue;
      const float area = ui::HiddenArea(bubble, readables);
      if (area >= hidden) continue;
      best = y;
      hidden = area;
      if (area == 0) break;
    }
  }
  caption_.position.y = best;
}

void TutorialStep::Update() {
  if (aim) aim(hand_);
}

}  // namespace pg
