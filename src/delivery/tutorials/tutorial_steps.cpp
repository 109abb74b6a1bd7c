#include "delivery/tutorials/tutorial_steps.h"

#include <algorithm>

namespace pg::FlowerDelivery {
namespace {

/// Over the last row of beds, which is the last to be opened.
constexpr Vec2 kCaptionPosition{-80, 470};
constexpr Vec2 kCaptionSize{860, 200};
constexpr float kCaptionTextSize = 38;
/// Where the caption goes when the hand points at that row.
constexpr float kRaisedCaptionY = 110;
constexpr float kLastStepSeconds = 4;

}  // namespace

bool CheckActiveTutorials(const Object& tutorialParent) {
  return std::ranges::any_of(tutorialParent.children(), &Object::active);
}

Object& TutorialSteps::BeginStep(std::string name) {
  HideStep();
  step_ = parent_.AddChild(std::move(name));
  return *step_;
}

void TutorialSteps::ShowStep(std::string name, std::string_view key) {
  ui::Caption(BeginStep(std::move(name)), key, kCaptionPosition, kCaptionSize).style.size = kCaptionTextSize;
}

void TutorialSteps::ShowTapStep(std::string name, std::string_view key, Object& target) {
  ShowStep(std::move(name), key);
  ui::AddHand(*step_).Tap(target);
}

void TutorialSteps::ShowDragStep(std::string name, std::string_view key, Object& from, Object& to) {
  ShowStep(std::move(name), key);
  Object& caption = *step_->Find("caption");
  if (to.CanvasPosition().y > kCaptionPosition.y - kCaptionSize.y / 2) caption.position.y = kRaisedCaptionY;
  ui::AddHand(*step_).Drag(from, to);
}

void TutorialSteps::ShowLastStep(std::string name, std::string_view key) {
  ShowStep(std::move(name), key);
  After(kLastStepSeconds, [this] { HideStep(); });
}

void TutorialSteps::HideStep() {
  if (!step_) return;
  step_->Hide();
  Destroy(*step_);
  step_ = nullptr;
}

}  // namespace pg::FlowerDelivery
