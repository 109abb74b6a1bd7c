/*
 * Presents the gains of a reset, asks for confirmation and then hands over to
 * ResetProgressController. ResetWindow builds both the main window and the dialog in its
 * constructor, and the reset runs only from the dialog's confirm button. The file also supplies
 * the beckoning motion of the reset icon and the burst of petals.
 */
#include "progression/reset/reset_window.h"

#include "frame/kit/kit.h"
#include "progression/reset/reset_progress_controller.h"

namespace pg {
namespace {

// This value only fills in the text of the card; changing it here does not alter the bonus itself.
constexpr int kBonusPercent = 10;
// The pauses between two hints are in seconds.
constexpr int kShortestHintPause = 5;
constexpr int kLongestHintPause = 9;

void AddGain(Object& panel, std::string name, Vec2 at, const ui::Art& icon, std::string_view key, int amount) {
  Object& card = ui::Card(panel, std::move(name), at, {390, 300});
  ui::Picture(card, "icon", icon, {0, -50}, {170, 170});
  ui::LocalizedText(card, "text", key, {0, 82}, {350, 96}, ui::kHeading.Sized(38), {std::to_string(amount)});
}

}  // namespace

ResetWindow::ResetWindow() {
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "reset_title", .size = {940, 1340}, .tone = ui::Tone::Green});
  ui::Picture(window.panel, "picture", "progression/new_garden", {0, -365});
  ui::Sparkles(window.panel, {0, -365}, {420, 280});
  ui::LocalizedText(window.panel, "description", "reset_description", {0, -65}, {800, 210}, ui::kBody.Sized(38));
  AddGain(window.panel, "bonus", {-202, 220}, "progression/extra_income", "reset_bonus", kBonusPercent);
  AddGain(window.panel, "crystals", {202, 220}, "progression/crystals_big", "reset_crystals",
          ResetProgressController::kCrystalReward);
  // Must come before the lines below, which use dialogWindow_; it is null until the dialog has
  // been made.
  AddDialog();
  window.back->childWindow = dialogWindow_;
  ui::TextButton(window.panel, "resetBtn", "reset_button", {0, 500}, {540, 150}, ui::Tone::Orange)
      .clicked.Connect(dialogWindow_, &Object::Show);
}

// The dialog becomes a sibling of this window, not a child, so the object must already have a
// parent when the component is constructed.
void ResetWindow::AddDialog() {
  const ui::Window dialog =
      ui::AddWindow(*object().parent(), "ResetDialog", {.title = "reset_confirm_title", .size = {900, 900}});
  dialogWindow_ = &dialog.root;
  ui::Picture(dialog.panel, "picture", "progression/icon_reset", {0, -200}, {240, 240});
  ui::LocalizedText(dialog.panel, "warning", "reset_confirm_text", {0, 60}, {750, 260}, ui::kBody.Sized(38));
  ui::TextButton(dialog.panel, "noBtn", "reset_confirm_no", {-192, 300}, {364, 140}, ui::Tone::Blue)
      .clicked.Connect(dialogWindow_, &Object::Hide);
  ui::TextButton(dialog.panel, "confirmBtn", "reset_button", {192, 300}, {364, 140}, ui::Tone::Orange)
      .clicked.Connect(this, [this] {
        // As a sibling, the dialog does not disappear with the window, so both are hidden before
        // the reset starts.
        dialogWindow_->Hide();
        object().Hide();
        ResetProgressController::instance->ResetProgress();
      });
}

ResetIconAnim::ResetIconAnim() : anim_(object().Add<Animator>()), timeLeft_(kShortestHintPause) {
  // The name must match the one passed to Trigger. Rotation begins and ends at 0 and scale at 1,
  // so the icon comes to rest unchanged after each hint.
  anim_.Add({.name = "Tap_me", .length = 1.1f, .pose = [&icon = object()](float t) {
               icon.rotation = Curve(t, {{0, 0}, {0.2f, -18}, {0.45f, 16}, {0.7f, -8}, {1, 0}});
               icon.scale = Vec2::All(Curve(t, {{0, 1}, {0.3f, 1.2f}, {1, 1}}));
             }});
}

void ResetIconAnim::Update() {
  timeLeft_ -= Time::delta();
  if (timeLeft_ >= 0) return;
  anim_.Trigger("Tap_me");
  // The +1 treats the upper bound as exclusive, which gives whole pauses of 5 to 9 seconds. The
  // pause is counted from the trigger, so the 1.1 seconds of motion fall within it.
  timeLeft_ = static_cast<float>(Random::Looks().Int(kShortestHintPause, kLongestHintPause + 1));
}

ParticleSystem& AddResetPetals(Object& parent) {
  ParticleSystem& petals = ui::Confetti(parent, {});
  ParticleSettings& settings = petals.settings;
  // Without autoplay, the burst waits for a call to Play. The direction range below covers the
  // full circle.
  settings.autoplay = false;
  settings.burst = 260;
  settings.area = {900, 1400};
  settings.direction = {-180, 180};
  settings.speed = {100, 500};
  settings.size = {70, 150};
  settings.gravity = 120;
  return petals;
}

}  // namespace pg
