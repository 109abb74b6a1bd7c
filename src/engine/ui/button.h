#pragma once

#include "engine/ui/input.h"

namespace pg {

/// A touchable that sinks while it is held.
class Button : public Touchable {
 public:
  Button();

  /// What sinks. It is the button's own object unless set; give a child here when something else scales the object.
  Handle<Object> face;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetDepth(float depth);

  bool held_ = false;
  float depth_ = 0;
};

/// A button that switches between on and off.
class Toggle : public Button {
 public:
  explicit Toggle(bool on = false);

  bool isOn() const { return on_; }
  /// Sends `changed` if the value differs.
  void SetOn(bool on);

  Signal<bool> changed;

 private:
  bool on_;
};

}  // namespace pg
