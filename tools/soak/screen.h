#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace pg::soak {

/// What a player has before them between two frames.
struct Screen {
  /// Something that a finger can reach.
  struct Target {
    const Object* object;
    Vec2 point;
  };

  static Screen Look();

  /// The scene, followed by the topmost window or ad if there is one.
  std::string place;
  bool windowOpen = false;
  std::vector<Target> buttons;
  /// What can be dragged, lists aside.
  std::vector<Target> pieces;
  std::vector<Target> lists;
  /// Where a piece may be meant to go.
  std::vector<Vec2> drops;
  /// Where the hands of tutorials and hints are.
  std::vector<Vec2> hints;
  std::vector<const Label*> labels;
};

}  // namespace pg::soak
