#include "garden/tutorial/tutorial_step.h"

#include "frame/kit/kit.h"

namespace pg {
namespace {

constexpr Vec2 kCaptionSize{860, 210};
constexpr Vec2 kCaptionAt{0, 440};
/// From the edge of the spotlight to the middle of the caption.
constexpr float kCaptionGap = 340;
/// The same as the rim of the spotlight's picture.
constexpr Color kDark{0, 0, 0, 0.5f};
constexpr float kSpotlightMargin = 56;
/// Edges on this grid fall on whole pixels at the usual window sizes, so the pieces of the dark meet without seams.
constexpr float kGrid = 8;

void Cover(Object& piece, const Rect& rect) {
  piece.SetActive(!rect.empty());
  piece.position = rect.center();
  piece.SetSize(rect.size());
}

Vec2 Snapped(Vec2 point) {
  const Vec2 cells = (point - kCanvas.min) / kGrid;
  return kCanvas.min + Vec2{std::round(cells.x), std::round(cells.y)} * kGrid;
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
      dark_(object().AddChild("dark")),
      pointer_(object().AddChild("pointer")),
      caption_(*ui::Caption(pointer_, captionKey, kCaptionAt, kCaptionSize).object().parent()),
      hand_(ui::AddHand(pointer_)) {
  blocker_.Add<Touchable>();
  ui::Picture(dark_, "hole", "garden/spotlight");
  for (const char* side : {"above", "below", "left", "right"}) dark_.AddChild(side).Add<Shade>(kDark);
  SetWaiting(false);
}

void TutorialStep::Spotlight(Object& target) {
  target_ = target;
  aim = [this](ui::Hand& hand) {
    if (!target_ || !target_->visible()) return object().Hide();
    const Rect bounds = target_->CanvasBounds();
    PlaceSpotlight(
        {Snapped(bounds.min - Vec2::All(kSpotlightMargin)), Snapped(bounds.max + Vec2::All(kSpotlightMargin))});
    hand.Tap(bounds.center());
  };
  SetWaiting(false);
}

void TutorialStep::SetWaiting(bool waiting) {
  blocker_.SetActive(waiting);
  dark_.SetActive(!waiting && target_);
  pointer_.SetActive(!waiting);
}

void TutorialStep::PlaceSpotlight(const Rect& lit) {
  const auto& pieces = dark_.children();
  Cover(*pieces[0], lit);
  Cover(*pieces[1], {kCanvas.min, {kCanvas.max.x, lit.min.y}});
  Cover(*pieces[2], {{kCanvas.min.x, lit.max.y}, kCanvas.max});
  Cover(*pieces[3], {{kCanvas.min.x, lit.min.y}, {lit.min.x, lit.max.y}});
  Cover(*pieces[4], {{lit.max.x, lit.min.y}, {kCanvas.max.x, lit.max.y}});
  // The hand comes from below, except at the very bottom, so the caption can sit close above.
  const bool atBottom = lit.max.y > kCanvas.max.y - kCaptionSize.y / 2;
  const bool roomAbove = lit.min.y - kCaptionGap > kCanvas.min.y + kCaptionSize.y;
  caption_.position.y =
      roomAbove ? lit.min.y - (atBottom ? kCaptionGap : kCaptionSize.y) * 0.7f : lit.max.y + kCaptionGap;
}

void TutorialStep::Update() {
  if (aim) aim(hand_);
}

}  // namespace pg
