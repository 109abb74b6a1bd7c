#pragma once

#include "frame/kit/tutorial.h"

namespace pg {

/// A hand that shows one gesture and goes away again.
class HintHand : public Component {
 public:
  HintHand();

  /// Both leave a gesture that is under way alone.
  void ShowDrag(ui::Spot from, ui::Spot to);
  void ShowTaps(ui::Spot spot);

 private:
  bool ShowFor(float seconds);

  ui::Hand& hand_;
};

}  // namespace pg
