/*
 * Builds the bin and moves its lid with three clips, all guarded by isOpened_. OpenLid and
 * CloseLid swing the lid up and down, while CallBin plays the sound and the leaves and then shuts
 * it with a bounce.
 */
#include "events/bin.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Vec2 kSize{190, 210};
constexpr float kOpenAngle = 62;
constexpr float kParticleSeconds = 1;
/// The lid comes down this long before the last leaves have fallen.
constexpr float kLidLead = 0.5f;

}  // namespace

DeleteBtnController::DeleteBtnController() : animator_(object().Add<Animator>()) {
  object().Add<Collider>(kLayer);
  // Body and lid are placed above this origin, so the squash in "Closing" presses them towards the
  // foot.
  Object& can = object().AddChild("can", {0, 95});
  can.AddChild("body", {0, -75}).Add<Image>("events/bin_body");
  Object& lid = can.AddChild("lid", {74, -140});
  lid.Add<Image>("events/bin_lid");
  // The hinge lies near the lid's right edge.
  lid.pivot = {0.935f, 0.7f};
  particles_ = &object()
                    .AddChild("particles", {0, -50})
                    .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("ui/leaf")},
                                                          .burst = 9,
                                                          .life = {0.6f, kParticleSeconds},
                                                          .speed = {320, 560},
                                                          .direction = {-35, 20},
                                                          .gravity = 1100});

  animator_.Add({.name = "Call", .length = 0.18f, .pose = [&lid](float t) {
                   lid.rotation = kOpenAngle * Eased(Ease::OutBack, t);
                 }});
  // Starts from the full angle, so it suits only an open lid; halfway it stands at 31.
  animator_.Add({.name = "Hide", .length = 0.15f, .pose = [&lid](float t) { lid.rotation = kOpenAngle * (1 - t); }});
  animator_.Add({.name = "Closing", .length = 0.45f, .pose = [&lid, &can](float t) {
                   lid.rotation = kOpenAngle * (1 - Eased(Ease::OutBounce, t));
                   // The can is squashed most at t = 0.5, where it is 1.1 times as wide and 0.9
                   // times as high.
                   const float squash = Curve(t, {{0, 0}, {0.3f, 0}, {0.5f, 0.1f}, {1, 0}});
                   can.scale = {1 + squash, 1 - squash};
                 }});
}

void DeleteBtnController::OpenLid() {
  // The exchange lets repeated calls start the clip only once.
  if (!std::exchange(isOpened_, true)) animator_.Trigger("Call");
}

void DeleteBtnController::CloseLid() {
  if (std::exchange(isOpened_, false)) animator_.Trigger("Hide");
}

Routine DeleteBtnController::CallBin() {
  PlaySound(ConstantsValues::deleteFlowerSound);
  particles_->Play();
  // 1 - 0.5 leaves half a second of waiting.
  co_await Seconds{kParticleSeconds - kLidLead};
  // Read after the wait, since CloseLid may have shut the lid meanwhile; it is then not closed
  // twice.
  if (std::exchange(isOpened_, false)) animator_.Trigger("Closing");
}

DeleteBtnController& AddBin(Object& parent, Vec2 position) {
  return parent.AddChild("bin", position, kSize).Add<DeleteBtnController>();
}

}  // namespace pg::CommonEventLogic
