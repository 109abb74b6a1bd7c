#pragma once

#include "frame/kit/kit.h"
#include "platform/test_platform.h"

namespace pg {

/// An engine on a fresh platform, with nothing in it.
class FrameFixture : public PlatformFixture {
 protected:
  Object& root() { return Stage::Get().root(); }

  void Back() {
    Input::Get().PressBack();
    engine->Step();
  }

  void Tap(const Object& object) {
    Input::Get().FingerDown(0, object.CanvasPosition());
    Input::Get().FingerUp(0, object.CanvasPosition());
    engine->Step();
  }

  std::optional<Engine> engine{std::in_place};
};

}  // namespace pg
