#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Raises the flag "IsActive" of the animator on its object anew every three to six seconds.
class TriggerAnimation : public Component {
 public:
  static constexpr auto kFlag = "IsActive";

 protected:
  void OnEnable() override { StartRoutine(Repeat()); }

 private:
  Routine Repeat();
};

}  // namespace pg
