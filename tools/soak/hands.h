#pragma once

#include <functional>
#include <map>

#include "playtest/session.h"
#include "soak/screen.h"

namespace pg::soak {

/// Random gestures on the real input path. Each runs the frames that it takes, and the game may quit during any.
class Hands {
 public:
  /// Buttons whose paths hold one of the `leads` are pressed more often.
  Hands(Session& session, Random& random, std::vector<std::string> leads = {})
      : session_(session), random_(random), leads_(std::move(leads)) {}

  /// One of the gestures below, or a wait, such as a restless player would choose on this screen.
  void Play(const Screen& screen);

  void TapButton(const Screen& screen);
  /// `midway` happens while the finger is down.
  void Drag(const Screen& screen, const std::function<void()>& midway = {});
  /// Several fingers go down, move and lift in any order, often within one frame.
  void Fumble(const Screen& screen);

  /// When set, told each gesture as it begins.
  std::function<void(const std::string&)> narrate;

 private:
  struct Stroke {
    Vec2 from;
    Vec2 to;
  };

  Vec2 AnyPoint();
  Vec2 ChooseButton(const Screen& screen);
  Stroke ChooseStroke(const Screen& screen);
  void TapAt(Vec2 point, int times);
  void Wait(double seconds);

  Session& session_;
  Random& random_;
  std::vector<std::string> leads_;
  std::map<std::string, int> presses_;
};

/// An index, chosen in proportion to its weight.
int ChooseByWeight(Random& random, const std::vector<float>& weights);

}  // namespace pg::soak
