/*
 * Builds each tutorial step as a child of the level's tutorial parent. The methods that show one
 * all pass through BeginStep, which removes the step before it.
 */
#include "delivery/tutorials/tutorial_steps.h"

#include <algorithm>

namespace pg::FlowerDelivery {
namespace {

constexpr float kCaptionTextSize = 38;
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
  ui::Caption(BeginStep(std::move(name)), key, caption_.center(), caption_.size()).style.size = kCaptionTextSize;
}

void TutorialSteps::ShowTapStep(std::string name, std::string_view key, Object& target) {
  ShowStep(std::move(name), key);
  ui::AddHand(*step_).Tap(target);
}

void TutorialSteps::ShowDragStep(std::string name, std::string_view key, Object& from, Object& to) {
  ShowStep(std::move(name), key);
  ui::AddHand(*step_).Drag(from, to);
}

void TutorialSteps::ShowLastStep(std::string name, std::string_view key) {
  ShowStep(std::move(name), key);
  // The timer removes whatever step is on screen when it fires, so another step should not be
  // begun within these four seconds.
  After(kLastStepSeconds, [this] { HideStep(); });
}

void TutorialSteps::HideStep() {
  if (!step_) return;
  // Hidden first, so that CheckActiveTutorials stops counting the step at once, even if the object
  // is still among the children.
  step_->Hide();
  Destroy(*step_);
  step_ = nullptr;
}

}  // namespace pg::FlowerDelivery
