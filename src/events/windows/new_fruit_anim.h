#pragma once

#include "events/run/event.h"

namespace pg::CommonEventLogic {

/// The two seconds before a new level's window, in which the merged items fly together over the darkened board.
class NewFruitAnim : public Component {
 public:
  explicit NewFruitAnim(Event& event);

  Signal<> ended;

 protected:
  void OnEnable() override;

 private:
  void Pose(float t);

  const Event& event_;
  Object* rays_;
  std::vector<Image*> oldFruitsImages_;
  Image* newFruitImage_;
  ParticleSystem* particles_;
  Animator* animator_;
};

}  // namespace pg::CommonEventLogic
