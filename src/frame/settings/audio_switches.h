#pragma once

#include "engine/graphics/label.h"
#include "engine/ui/button.h"

namespace pg {

/// The music and the sound switch, each on a card; they take effect and are stored at once.
class AudioSwitches : public Component {
 public:
  explicit AudioSwitches(float width);

  /// Shows each switch's state in its label.
  void CheckIfMusicTurnOn();

 private:
  struct Row {
    Toggle& toggle;
    Label& state;
  };
  Row AddRow(std::string name, std::string_view icon, std::string_view key, Vec2 at, float width, bool on);
  void ChangeMusicSliderValue(bool on);
  void ChangeSoundSliderValue(bool on);

  Row musicVolume_;
  Row soundVolume_;
};

}  // namespace pg
