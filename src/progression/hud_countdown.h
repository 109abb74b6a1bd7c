#pragma once

#include <functional>
#include <string>

#include "frame/kit/kit.h"

namespace pg {

/// A tag that shows the time left of something, and hides while there is none.
class HudCountdown : public Component {
 public:
  using Format = std::string (*)(float seconds);

  /// Fills its object's rectangle. Without an icon the time has the whole tag.
  HudCountdown(const ui::Art& icon, Format format, std::function<double()> secondsLeft);

 protected:
  void OnStart() override { Update(); }
  void Update() override;

 private:
  Format format_;
  std::function<double()> secondsLeft_;
  Label* label_ = nullptr;
};

}  // namespace pg
