/*
 * Draws an item, plays its clips and takes it out of play when it merges or is sold. Clips pose
 * the inner `body` and `picture`, while dragging and merging move and scale the outer object, so
 * the two do not overwrite each other. `Merge` and `SellFruit` both pass through `LeavePlay`,
 * after which the item is just an animation until its slot is cleaned.
 */
#include "events/board/fruit_controller.h"

#include "events/event_art.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kPictureSize = 196;
constexpr float kMergedScale = 0.15f;
constexpr int kTapSteps = 10;
constexpr int kIdleLayer = 1;

// Widens by what it flattens: 0.18 gives 1.18 by 0.82.
Vec2 Squashed(float amount) { return {1 + amount, 1 - amount}; }

}  // namespace

FruitController::FruitController(const EventRules& rules, int level)
    : touchable(object().Add<Touchable>()), level_(level), animator_(object().Add<Animator>()) {
  Object& body = object().AddChild("body", {0, kFoot + 6});
  Object& picture = ui::Picture(body, "picture", rules.ItemPicture(level), {}, Vec2::All(kPictureSize)).object();
  // Puts the pivot at the foot of the drawing, so the idle sway turns about the ground.
  picture.pivot.y = float{kItemFootY} / kItemArtSize;
  Label& levelText = AddLevelTag(body, {54, 16});
  levelText.text = std::to_string(level);
  levelText.object().parent()->order = 1;  // Above the item in front.

  // `scale` is copied into the pose, as the clip outlives this constructor.
  const auto scaleClip = [&](std::string name, float length, std::function<Vec2(float)> scale) {
    animator_.Add(
        {.name = std::move(name), .length = length, .pose = [&body, scale](float t) { body.scale = scale(t); }});
  };
  scaleClip("Grow", 0.35f, [](float t) { return Vec2::All(Eased(Ease::OutBack, t)); });
  scaleClip("MergeM", 0.5f, [](float t) {
    return Vec2::All(Curve(t, {{0, 0.3f}, {0.4f, 1.3f}, {0.7f, 0.93f}, {1, 1}}));
  });
  scaleClip("Income", 0.4f, [](float t) { return Squashed(0.06f * Wave(t)); });
  scaleClip("ClickCoinsAnim", 0.25f, [](float t) { return Squashed(0.18f * Wave(t) * (1 - t)); });
  // The board waits the same `kSaleSeconds` before it cleans the slot, so the fade can finish.
  scaleClip("Hide", kSaleSeconds, [](float t) { return Vec2::All(Curve(t, {{0, 1}, {0.25f, 1.15f}, {1, 0}})); });
  animator_.Add({.name = "Idle",
                 .length = Random::Looks().Float(2.8f, 3.8f),
                 .pose = [&picture](float t) { picture.rotation = 1.6f * Wave(t); },
                 .loop = true,
                 .layer = kIdleLayer});
  // A random length and a random start keep neighbouring items from swaying in step.
  animator_.Trigger("Idle", Random::Looks().Float());
}

void FruitController::PlayMergeAnimation() {
  Sparkle();
  animator_.Trigger("MergeM");
}

int FruitController::ShowCoinsClickAnimation() {
  animator_.Trigger("ClickCoinsAnim");
  // Counts 0 to 1, 9 to 10, and 10 back to 1.
  return animValue_ = animValue_ % kTapSteps + 1;
}

void FruitController::Merge(Vec2 target) {
  // Must precede the tweens: a drag that is still on resets the scale to 1 when it hears
  // `leftPlay`.
  LeavePlay(State::Merging);
  Sparkle();
  ScaleTo(object(), kMergedScale, kMergeSeconds);
  MoveToCanvas(object(), target, kMergeSeconds).With(Ease::InQuad);
}

void FruitController::SellFruit() {
  LeavePlay(State::Sold);
  animator_.Trigger("Hide");
}

void FruitController::LeavePlay(State state) {
  // Set before the signal, so that listeners already find `inPlay` false.
  state_ = state;
  touchable.SetEnabled(false);
  leftPlay.Emit();
}

void FruitController::Sparkle() {
  const ParticleSettings stars{.sprites = {LoadSprite("ui/sparkle"), LoadSprite("ui/star")},
                               .burst = 14,
                               .speed = {260, 520},
                               .size = {30, 58},
                               .drag = 3,
                               .autoplay = true};
  object().AddChild("particles").Add<ParticleSystem>(stars);
}

}  // namespace pg::CommonEventLogic
