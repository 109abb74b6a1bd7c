#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Asks for an interstitial whenever its window closes.
class CloseWindowsController : public Component {
 public:
  void CloseWindowAndShowInterstitial();

  Handle<Object> mainWindow{object()};

 protected:
  void OnDisable() override;
};

}  // namespace pg
