#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace pg {

/// Closes its window on the back key. The press goes no further, even when the window stays.
class AndroidBackBtn : public Component {
 public:
  /// Hides the window, unless `childWindow` is open.
  void ExitWindow();
  /// Runs `action` if there is one, and `ExitWindow` otherwise.
  void Close();

  Handle<Object> childWindow;
  /// The key does nothing while a tutorial step is on screen.
  bool waitsForTutorial = true;
  /// The key does nothing while this answers true.
  std::function<bool()> held;
  /// What the key and the window's close button do instead of hiding it.
  std::function<void()> action;

 protected:
  bool OnBack() override;
};

/// Keeps the back key from whatever lies beneath its object.
class BackKeyStop : public Component {
 protected:
  bool OnBack() override { return true; }
};

}  // namespace pg
