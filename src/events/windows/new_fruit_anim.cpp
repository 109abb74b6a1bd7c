/*
 * Plays a two-second merge animation when the event's top level changes. The signal shows the
 * object, OnEnable sets the pictures and triggers the animator, and Pose places everything for the
 * current share of the time. Two timers started alongside it play the confetti when the items meet
 * and, at the end, hide the object and emit the signal that it is over.
 */
#include "events/windows/new_fruit_anim.h"

#include "core/constants_values.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kSeconds = 2;
/// The share of the time after which the old items meet.
constexpr float kMeeting = 0.45f;
constexpr float kOrbit = 310;

}  // namespace

NewFruitAnim::NewFruitAnim(Event& event) : event_(event) {
  Object& stage =
      ui::MakeWindow(object(),
                     {.closeButton = false, .backKey = false, .fadeBackground = false, .frame = false, .layer = 1})
          .panel;
  rays_ = &ui::Rays(stage, {}, 1100);
  const int merged = event.rules.board.kind == BoardKind::Grid ? 3 : 2;
  for (int i = 0; i < merged; ++i) {
    Image& glow = ui::Picture(stage, "glow", "ui/glow", {}, {520, 520});
    glow.color = ui::kGold;
    oldFruitsImages_.push_back(&ui::Picture(glow.object(), "oldFruit", {}, {}, {300, 300}));
  }
  particles_ = &ui::Confetti(stage, {});
  particles_->settings.autoplay = false;
  newFruitImage_ = &ui::Picture(stage, "newFruit", {}, {}, {500, 500});

  animator_ = &object().Add<Animator>();
  animator_->Add({.name = "Play", .length = kSeconds, .pose = [this](float t) { Pose(t); }});
  event.ChangeTopLevel.Connect(&object(), &Object::Show);
}

void NewFruitAnim::OnEnable() {
  PlaySound(ConstantsValues::levelUpSound);
  // Relies on the top level having been raised already: the merging items are one level below it.
  for (Image* image : oldFruitsImages_) image->sprite = event_.rules.ItemPicture(event_.topLevel() - 1);
  newFruitImage_->sprite = event_.rules.ItemPicture(event_.topLevel());
  animator_->Trigger("Play");
  After(kSeconds * kMeeting, [this] { particles_->Play(); });
  After(kSeconds, [this] {
    // Hidden before the signal, so that listeners find the animation out of the way.
    object().Hide();
    ended.Emit();
  });
}

void NewFruitAnim::Pose(float t) {
  const float gathered = std::min(t / kMeeting, 1.0f);
  // The angle turns from 90 to 290 degrees and moves on by an equal part of the circle for each
  // item, so three items stay 120 degrees apart.
  for (float angle = 90 + 200 * Eased(Ease::InQuad, gathered); Image * image : oldFruitsImages_) {
    Object& glowing = *image->object().parent();
    // InBack dips below zero at first, so the items swing out beyond kOrbit before they close in.
    glowing.position = Vec2{0, kOrbit * (1 - Eased(Ease::InBack, gathered))}.Rotated(angle);
    glowing.alpha = gathered < 1 ? 1 : 0;
    angle += 360.0f / oldFruitsImages_.size();
  }
  // Stays 0 until the meeting at 0.45 and reaches 1 at 0.7, which is 1.4 seconds in.
  const float grown = std::clamp((t - kMeeting) / 0.25f, 0.0f, 1.0f);
  newFruitImage_->object().scale = Vec2::All(Eased(Ease::OutBack, grown));
  rays_->scale = Vec2::All(Eased(Ease::OutCubic, grown));
}

}  // namespace pg::CommonEventLogic
