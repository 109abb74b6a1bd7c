#pragma once

#include <string_view>

#include "core/records/records.h"
#include "engine/scene/object.h"

namespace pg {

/// Keeps the achievements and counts the flowers and levels that they ask for.
class AchievementSystem : public Singleton<AchievementSystem> {
 public:
  /// Counts one merged or bought flower.
  void CheckSpawnFlowerLevelForAchievement(int level);
  void CheckGettingLevelCompleteAchievement(int level);
  /// Completes whatever has met its goal unnoticed, as when the player's level has jumped past one.
  void CompleteReachedGoals();
  /// Marks a completed achievement as claimed; the caller pays. False if there is nothing to claim.
  bool Claim(std::string_view key);
  void ResetData();

  const AchievementDictionary& Achievements() const { return achievements_; }

  /// An achievement was completed or claimed, or all were reset.
  Signal<> changed;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Save() const;

  AchievementDictionary achievements_;
};

}  // namespace pg
