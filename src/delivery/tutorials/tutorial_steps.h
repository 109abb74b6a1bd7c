#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "frame/kit/tutorial.h"

namespace pg::FlowerDelivery {

/// Whether any step of a level's tutorials is on screen.
bool CheckActiveTutorials(const Object& tutorialParent);

/// The base of a tutorial in a level. It has at most one step on screen, so none can be left behind.
class TutorialSteps : public Component {
 protected:
  /// `caption` is where the words go: clear of the hand and of what it points at.
  TutorialSteps(Object& tutorialParent, const Rect& caption) : parent_(tutorialParent), caption_(caption) {}

  /// Replaces the step on screen with an empty one.
  Object& BeginStep(std::string name);
  void ShowStep(std::string name, std::string_view key);
  void ShowTapStep(std::string name, std::string_view key, Object& target);
  void ShowDragStep(std::string name, std::string_view key, Object& from, Object& to);
  /// The closing words, which go by themselves.
  void ShowLastStep(std::string name, std::string_view key);
  void HideStep();

 private:
  Object& parent_;
  Rect caption_;
  Handle<Object> step_;
};

}  // namespace pg::FlowerDelivery
