#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Makes the button on its object open a window, unless a second finger is down or a tutorial step points elsewhere.
class TouchController : public Component {
 public:
  explicit TouchController(Object& window);
  void OpenWindow();

  Handle<Object> mainWindow;
  bool isAccelerationBtn = false;
  bool isRewindBtn = false;
};

}  // namespace pg
