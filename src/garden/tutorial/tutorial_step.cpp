#include "garden/tutorial/tutorial_step.h"

#include <algorithm>
#include <array>
#include <limits>

#include "frame/kit/kit.h"

namespace pg {
namespace {

constexpr Vec2 kCaptionSize{860, 210};
constexpr Vec2 kCaptionAt{0, 440};
/// Around the caption's words, as the caption lays them out.
constexpr Vec2 kCaptionPadding{100, 56};
/// As short as the bubble's picture goes.
constexpr float kShortestCaption = 130;
/// From the edge of the spotlight to the edge of the caption: with the hand between them, beside it, and at the
/// bottom of the screen, where the hand comes from above.
constexpr float kHandRoom = 235;
constexpr float kHandWidth = 360;
constexpr float kNarrowGap = 52;
constexpr float kWideGap = 150;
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
  const Vec2 size = FitCaption();
  // The hand comes from below, except at the very bottom, so the caption can sit close above; close beneath, the
  // hand comes from above. Either way it needs room there.
  const bool atBottom = lit.max.y > kCanvas.max.y - kCaptionSize.y / 2;
  const Rect handBelow = Rect::Around({lit.center().x, lit.max.y + kHandRoom / 2}, {kHandWidth, kHandRoom});
  const Rect handAbove = Rect::Around({lit.center().x, lit.min.y - kHandRoom / 2}, {kHandWidth, kHandRoom});
  const std::array places{
      std::pair{lit.min.y - (atBottom ? kWideGap : kNarrowGap) - size.y / 2, handBelow},
      std::pair{lit.max.y + kHandRoom + size.y / 2, handBelow},
      std::pair{lit.max.y + kNarrowGap + size.y / 2, handAbove},
  };
  const std::array spared{target_.get()};
  const std::vector<Rect> readables = ui::ReadablesBeneath(object(), kCanvas, {}, spared);
  const std::vector<Rect> pictures = ui::PicturesBeneath(object());
  const Rect room{kCanvas.min + Vec2::All(kCaptionMargin), kCanvas.max - Vec2::All(kCaptionMargin)};

  // The nearest place where neither the caption nor the hand hides a text or a button, and the caption hides least of
  // the window's pictures; else the one that hides least. Places further off lie further up or further down.
  float best = caption_.position.y;
  std::pair<float, float> hidden{std::numeric_limits<float>::max(), 0};
  for (int i = 0; i < kCaptionTries && hidden != std::pair{0.0f, 0.0f}; ++i) {
    const float away = kCaptionStep * static_cast<float>(i);
    for (int place = 0; place < std::ssize(places); ++place) {
      const float y = places[place].first + (place == 0 ? -away : away);
      const Rect bubble = Rect::Around({caption_.position.x, y}, size);
      if (bubble.Intersection(room) != bubble) continue;
      const std::pair area{ui::HiddenArea(bubble, readables) + ui::HiddenArea(places[place].second, readables),
                           ui::HiddenArea(bubble, pictures)};
      if (area >= hidden) continue;
      best = y;
      hidden = area;
    }
  }
  caption_.position.y = best;
}

Vec2 TutorialStep::FitCaption() {
  Object& words = *caption_.Find("text");
  words.SetSize(kCaptionSize - kCaptionPadding);
  const float height =
      std::clamp(words.Get<Label>()->Measure().size.y + kCaptionPadding.y, kShortestCaption, kCaptionSize.y);
  // The leaf and the blossom sit on the top edge.
  const float lowered = (caption_.size().y - height) / 2;
  for (const char* ornament : {"leaf", "blossom"}) caption_.Find(ornament)->position.y += lowered;
  caption_.SetSize({kCaptionSize.x, height});
  words.SetSize(Vec2{kCaptionSize.x, height} - kCaptionPadding);
  return caption_.size();
}

void TutorialStep::Update() {
  if (aim) aim(hand_);
}

}  // namespace pg
