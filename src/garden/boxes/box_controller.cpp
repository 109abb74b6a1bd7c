/*
 * Builds a box out of a shadow, a crate and a lid, animates it, and turns it into a flower when
 * tapped. The constructor starts the "Call" clip, which drops the box and passes on to the looping
 * "Idle". A tap goes through the checks in `OpenBox` to the routine `Open`, which spawns the
 * flower on the same bed while "Hide" plays, and then destroys the box.
 */
#include "garden/boxes/box_controller.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"
#include "garden/board/slot.h"
#include "garden/flower/spawn_flower_controller.h"
#include "garden/hints/delete_tutorial_controller.h"
#include "garden/scene/effects.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/level_player_system.h"

namespace pg {
namespace {

constexpr Vec2 kLidPlace{0, -98};
constexpr float kFallHeight = 330;
/// The part of the arrival spent falling.
constexpr float kFall = 0.4f;

// The poses run long after this call. They may capture by reference only because these are
// references to the box's own child objects; a local variable captured this way would dangle.
void AddClips(Animator& animator, Object& body, Object& lid, Object& shadow) {
  animator.Add(
      {.name = "Call",
       .length = 0.6f,
       .pose =
           [&](float t) {
             // The fall takes the first 0.4 of the clip and speeds up: at t = 0.2 `fallen` is
             // 0.25, so the body is still 247.5 above its place and the shadow has a quarter of
             // its size.
             const float fallen = Eased(Ease::InQuad, std::min(t / kFall, 1.0f));
             const float stretch = Curve(t, {{0, 1.1f}, {kFall, 1.15f}, {0.55f, 0.78f}, {0.78f, 1.08f}, {1, 1}});
             body.position.y = -kFallHeight * (1 - fallen);
             body.scale = {2 - stretch, stretch};
             body.alpha = std::min(t * 8, 1.0f);
             shadow.scale = Vec2::All(fallen);
           },
       .next = "Idle"});
  animator.Add({.name = "Idle",
                .length = Random::Looks().Float(2.2f, 2.8f),
                .pose =
                    [&](float t) {
                      const float hop =
                          Curve(t, {{0, 0}, {0.66f, 0}, {0.72f, -0.4f}, {0.8f, 1}, {0.88f, -0.4f}, {0.95f, 0}, {1, 0}});
                      // A negative `hop` is a crouch. It is cut off here so that the body never
                      // sinks below its place, but it still squashes the scale: -0.4 gives a width
                      // of 1.028 and a height of 0.96.
                      body.position.y = -16 * std::max(hop, 0.0f);
                      body.scale = {1 - 0.07f * hop, 1 + 0.1f * hop};
                      lid.position.y = kLidPlace.y - 7 * std::max(hop, 0.0f);
                      lid.rotation = 5 * hop;
                    },
                .loop = true});
  animator.Add({.name = "Hide", .length = 0.4f, .pose = [&](float t) {
                  lid.position = kLidPlace + Vec2{70 * t, -170 * Eased(Ease::OutCubic, t)};
                  lid.rotation = 55 * t;
                  lid.alpha = Curve(t, {{0, 1}, {0.5f, 1}, {1, 0}});
                  // Relies on the constructor adding the crate to the body before the lid.
                  Object& crate = *body.children().front();
                  crate.scale = {1 + 0.3f * t, Curve(t, {{0, 1}, {0.15f, 1.12f}, {0.7f, 0.1f}, {1, 0}})};
                  crate.alpha = shadow.alpha = Curve(t, {{0, 1}, {0.3f, 1}, {0.7f, 0}, {1, 0}});
                }});
}

}  // namespace

BoxController::BoxController(Flowerbed& currentFlowerbed, int flowerLevel)
    : currentFlowerbed_(currentFlowerbed),
      flowerLevel_(flowerLevel),
      touchable_(object().Add<Touchable>()),
      animator_(object().Add<Animator>()) {
  object().SetSize({180, 200}).pivot = {0.5, 0.75};
  Object& shadow = object().AddChild("shadow", {4, 10}, {160, 50});
  shadow.Add<Image>("ui/shadow").keepAspect = false;
  Object& body = object().AddChild("body");
  Object& crate = body.AddChild("crate", {0, 14});
  crate.pivot = {0.5, 0.94};
  crate.Add<Image>("garden/box");
  Object& lid = body.AddChild("lid", kLidPlace);
  lid.Add<Image>("garden/box_lid");
  AddClips(animator_, body, lid, shadow);
  animator_.Trigger("Call");
  touchable_.clicked.Connect(this, &BoxController::OpenBox);
}

// The first test keeps a box that is already opening from yielding a second flower, since `Open`
// disables the touchable.
void BoxController::OpenBox() {
  if (!touchable_.enabled() || TutorialSystem::instance->CheckAccelerationRewindActiveTutorial()) return;
  StartRoutine(Open());
}

Routine BoxController::Open() {
  currentFlowerbed_.state.isBox = false;
  PlaySound(ConstantsValues::openBoxSound);
  animator_.Trigger("Hide");
  TutorialSystem::Complete(TutorialSystem::instance->openBoxesTutorial, ConstantsValues::openBoxesTutKey);
  touchable_.SetEnabled(false);
  // From here on it is only a picture, which no longer takes up the bed.
  object().position = currentFlowerbed_.parentForFlowers.position;
  object().SetParent(currentFlowerbed_.object());
  PlayPuff(currentFlowerbed_.object());
  currentFlowerbed_.object().Get<SpawnFlowerController>()->SpawnFlowers(flowerLevel_);
  LevelPlayerSystem::InvokeChangeLevelProgress();
  DeleteTutorialController::InvokeDeleteTutorials();
  // The wait follows the length of the clip, so a change to "Hide" needs none here.
  co_await RealSeconds{animator_.ClipLength("Hide")};
  Destroy(object());
}

}  // namespace pg
