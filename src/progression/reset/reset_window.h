#pragma once

#include "engine/engine.h"

namespace pg {

/// Tells what a reset brings, and asks again before carrying it out.
class ResetWindow : public Component {
 public:
  ResetWindow();

 private:
  void AddDialog();

  Object* dialogWindow_ = nullptr;
};

/// Now and then turns the reset emblem on its object, to ask for a tap.
class ResetIconAnim : public Component {
 public:
  ResetIconAnim();

 protected:
  void Update() override;

 private:
  Animator& anim_;
  float timeLeft_;
};

/// The whirl of petals under which the garden is replanted.
ParticleSystem& AddResetPetals(Object& parent);

}  // namespace pg
