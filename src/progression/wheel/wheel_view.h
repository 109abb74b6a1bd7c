#pragma once

#include <vector>

#include "frame/kit/kit.h"

namespace pg {

/// Draws the wheel of fortune: the prizes on their sectors, the running lights and the pointer that the pegs flick.
class WheelView : public Component {
 public:
  WheelView();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void AddSectors();
  void AddLights();

  Object* disc_ = nullptr;
  Object* highlight_ = nullptr;
  Object* pointer_ = nullptr;
  Animator& animator_;
  std::vector<Label*> amounts_;
  std::vector<Object*> bulbs_;
};

}  // namespace pg
