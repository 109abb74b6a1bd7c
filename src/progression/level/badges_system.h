#pragma once

#include <array>

#include "engine/engine.h"

namespace pg {

/// The ten badges that mark levels along the way.
class BadgesSystem : public Singleton<BadgesSystem> {
 public:
  static constexpr std::array levelForGettingBadges{5, 10, 20, 30, 45, 60, 80, 100, 125, 150};
  static constexpr int kCount = levelForGettingBadges.size();

  /// Badges due at the player's level; after a reset, all.
  static int CountBadges();
  /// The level just reached brings a badge.
  static bool CheckIsGettingBadge();
  /// The index of the badge that the player wears.
  static int CurrentBadge() { return (CountBadges() + kCount - 1) % kCount; }

  void CheckGettingBadges();

  /// Badges are won in order, so these are the first ones.
  int countOfCompletedBadges = 0;

 protected:
  void OnStart() override;
};

/// Builds a badge of 200 x 210 with a number on its plate; `ShowBadge` fills it in.
Object& AddBadge(Object& parent, std::string name, Vec2 at);
void ShowBadge(Object& badge, int index, int level);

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
