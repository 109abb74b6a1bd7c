#pragma once

#include <array>

#include "engine/engine.h"

namespace pg {

/// The ten badges that mark levels along the way.
class BagesSystem : public Singleton<BagesSystem> {
 public:
  static constexpr std::array levelForGettingBages{5, 10, 20, 30, 45, 60, 80, 100, 125, 150};
  static constexpr int kCount = levelForGettingBages.size();

  /// Badges due at the player's level; after a reset, all.
  static int CountBadges();
  /// The level just reached brings a badge.
  static bool CheckIsGettingBage();
  /// The index of the badge that the player wears.
  static int CurrentBage() { return (CountBadges() + kCount - 1) % kCount; }

  void CheckGettingBages();

  /// Badges are won in order, so these are the first ones.
  int countOfCompletedBages = 0;

 protected:
  void OnStart() override;
};

/// Builds a badge of 200 x 210 with a number on its plate; `ShowBage` fills it in.
Object& AddBage(Object& parent, std::string name, Vec2 at);
void ShowBage(Object& bage, int index, int level);

/// Opens the badge collection from the level emblem, or the reset window at the top level.
class BadgesTouchSystem : public Component {
 public:
  explicit BadgesTouchSystem(Object& badgesWindow);

  void OpenWindow();

  Handle<Object> resetWindow;

 private:
  Object& badgesWindow_;
};

Object& AddBadgesWindow(Object& windows);

}  // namespace pg
