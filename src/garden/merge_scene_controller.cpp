/*
 * Plays the merging of two flowers as a timed sequence, then hands over to the level-up window.
 * Showing the object starts two routines: one keeps the time, the other puts the flower pictures
 * in their places. Meanwhile the animator calls `Pose` with the elapsed part of the scene, and
 * `Pose` derives each position, scale and fade from that number alone. `kMeeting` is shared by the
 * routine and the poses, so the petals burst as the old pair vanishes. At the end the object hides
 * itself and the pictures for the following level are made.
 */
#include "garden/merge_scene_controller.h"

#include "frame/kit/kit.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/scene/effects.h"
#include "garden/scene/garden_popups.h"
#include "progression/level/level_controller.h"
#include "progression/level/new_level_window.h"

namespace pg {
namespace {

constexpr float kSeconds = 2.2f;
/// The part of the cut-scene after which the two flowers meet.
constexpr float kMeeting = 0.4f;
constexpr Vec2 kMiddle{0, -100};
constexpr float kFlowerSize = 620;
/// In its usual place a toast would cover the new flower, here and in the level-up window.
constexpr Vec2 kToastBelowWindow{0, 1140};

}  // namespace

MergeSceneController::MergeSceneController(NewLevelWindow& newLevelPanel)
    : newLevelPanel_(newLevelPanel),
      shade_(object().SetSize(kCanvasSize).Add<Shade>(Color::Hex(0x14240C))),
      rays_(ui::Rays(object(), kMiddle, 1150)),
      firstFlowerPlace_(object().AddChild("firstFlowerPlace")),
      secondFlowerPlace_(object().AddChild("secondFlowerPlace")),
      newFlowerPlace_(object().AddChild("newFlowerPlace", kMiddle)),
      flash_(ui::Picture(object(), "flash", "ui/glow", kMiddle, {900, 900}).object()),
      upcoming_(object().AddChild("upcoming", kMiddle)),
      particleSpawn_(object().AddChild("particleSpawn", kMiddle).Add<ParticleSystem>(PetalBurst(3))),
      animator_(object().Add<Animator>()) {
  object().Hide();
  object().Add<Touchable>();
  // `Play` waits in real seconds, so the poses and petals must run on the same clock to stay in
  // step with it.
  animator_.realTime = particleSpawn_.settings.realTime = true;
  animator_.Add({.name = "Play", .length = kSeconds, .pose = [this](float t) { Pose(t); }});
  upcoming_.Hide();
  Stage::Get().KeepReady(object());
  Stage::Get().KeepReady(upcoming_);
  PrepareFor(LevelController::HighestFlowerLevel() + 1);
}

void MergeSceneController::PrepareFor(int level) {
  DestroyChildren(upcoming_);
  // Level 1 has no flower before it and nothing follows the last level. The old copies are dropped
  // before this test, so none linger once the last level is reached. For level 5, the flowers of
  // levels 4 and 5 are made.
  if (level < 2 || level > Limits::kFlowerLevels) return;
  for (const int shown : {level - 1, level}) {
    ui::Picture(upcoming_, "flower", FlowersPrefabAndSprites::FlowerSprite(shown), {}, Vec2::All(kFlowerSize));
  }
  newLevelPanel_.PrepareFor(level);
}

void MergeSceneController::OnEnable() {
  // The player's highest level must have been raised before the object is shown, since the flowers
  // are chosen from it here.
  const int level = LevelController::HighestFlowerLevel();
  // Both routines end with the cut-scene, so no flower can arrive after it.
  StartRoutine(Play());
  StartRoutine(CreateFlowers(level));
  if (level != Limits::kFlowerLevels) return;
  // A toast that is there already stays beneath the cut-scene, and this one is not shown.
  if (SpawnPopup::instance->popupInstance) return;
  ShowMaxFlowerPopup(kToastBelowWindow);
  SpawnPopup::instance->RaiseOver(object());
}

void MergeSceneController::OnDisable() {
  // Emptied on hiding, or the next cut-scene would draw its flowers on top of these.
  for (const Object* place : {&firstFlowerPlace_, &secondFlowerPlace_, &newFlowerPlace_}) DestroyChildren(*place);
}

Routine MergeSceneController::Play() {
  animator_.Trigger("Play");
  co_await RealSeconds{kSeconds * kMeeting};
  particleSpawn_.Play();
  // The two waits add up to the animation's length: 0.88 s to the meeting and 1.32 s after it, 2.2
  // s in all.
  co_await RealSeconds{kSeconds * (1 - kMeeting)};
  const int level = LevelController::HighestFlowerLevel();
  newLevelPanel_.SpawnNewLevelWindow(level);
  object().Hide();
  // Hiding ends the routines, so no `co_await` may stand between `Hide` and this call, or the next
  // level would not be prepared.
  PrepareFor(level + 1);
}

Routine MergeSceneController::CreateFlowers(int level) {
  // The index counts from 0: for level 5 the old pair is index 3 and the new flower index 4.
  const Sprite old = co_await FlowersPrefabAndSprites::GetFlowerPrefab(level - 2);
  ui::Picture(firstFlowerPlace_, "flower", old, {}, Vec2::All(kFlowerSize));
  ui::Picture(secondFlowerPlace_, "flower", old, {}, Vec2::All(kFlowerSize));
  const Sprite fresh = co_await FlowersPrefabAndSprites::GetFlowerPrefab(level - 1);
  ui::Picture(newFlowerPlace_, "flower", fresh, {}, Vec2::All(kFlowerSize));
}

void MergeSceneController::Pose(float t) {
  // Full darkness, 0.75, is reached at an eighth of the scene, about 0.28 s.
  shade_.color.a = 0.75f * std::min(t * 8, 1.0f);

  const float before = std::min(t / kMeeting, 1.0f);
  // The pair draws apart from 230 to 330 as if taking a swing, then rushes to the middle. `side`
  // mirrors both the offset and the lean.
  const float apart = Curve(before, {{0, 230}, {0.35f, 250}, {0.6f, 330}, {1, 0}});
  const float lean = Curve(before, {{0, 0}, {0.35f, 0}, {0.6f, 12}, {1, -18}});
  for (const auto& [place, side] : {std::pair{&firstFlowerPlace_, -1.0f}, std::pair{&secondFlowerPlace_, 1.0f}}) {
    place->position = kMiddle + Vec2{apart * side, 0};
    place->rotation = lean * side;
    // Grows to 0.7 within the first third of the approach, and drops to 0 at the meeting, when the
    // new flower takes over.
    place->scale = Vec2::All(t < kMeeting ? 0.7f * Eased(Ease::OutBack, std::min(before * 3, 1.0f)) : 0);
  }

  // Stays 0 until the meeting and then runs to 1: at t = 0.7 it is 0.3 / 0.6 = 0.5.
  const float after = std::max((t - kMeeting) / (1 - kMeeting), 0.0f);
  newFlowerPlace_.scale = Vec2::All(Curve(after, {{0, 0}, {0.16f, 1.18f}, {0.3f, 0.96f}, {0.42f, 1}, {1, 1}}));
  // The last factor lets the swaying die out, so the flower stands upright at the end.
  newFlowerPlace_.rotation = 4 * Wave(1.5f * after) * (1 - after);
  rays_.alpha = std::min(after * 5, 1.0f);
  flash_.alpha = Curve(t, {{0, 0}, {kMeeting - 0.08f, 0}, {kMeeting, 1}, {kMeeting + 0.2f, 0}, {1, 0}});
}

}  // namespace pg
