#pragma once

#include <span>
#include <string_view>

#include "core/records/records.h"
#include "engine/scene/object.h"

namespace pg {

/// One of the kinds from which the day's quests are drawn.
struct DailyQuestKind {
  std::string_view id;
  std::string_view description;
  /// 0 for the coin quest, whose target grows with the player's level.
  int target;
  bool isSoftCurrency;
  std::string_view icon;
};

std::span<const DailyQuestKind> DailyQuestKinds();

/// Draws three quests for each calendar day and counts their progress.
class DailyQuestsSystem : public Singleton<DailyQuestsSystem> {
 public:
  /// Both ignore a quest that was not drawn today, and everything until quests have opened.
  void IncrementDailyQuestByParameter(std::string_view id);
  void AddIncomeToQuest(double income);

  /// Marks a completed quest as claimed; the caller pays. False if there is nothing to claim.
  bool Claim(std::string_view id);
  /// Draws a new set for today.
  void SpawnDailyQuests();

  const DailyQuestDictionary& DailyQuests() const { return dailyQuests_; }

  /// A quest was completed or claimed, or a new set was drawn.
  Signal<> changed;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { SaveEarnings(); }
  void OnPause(bool paused) override;
  void OnQuit() override { SaveEarnings(); }

 private:
  bool Advance(std::string_view id, double amount);
  bool IsNewDay();
  void SaveEarnings();
  void Save();

  DailyQuestDictionary dailyQuests_;
  /// As of the last start or resume: a day never ends under the player's hands.
  DateTime dateToday_;
  /// Coins come in too often to write the file for each payout.
  bool hasUnsavedEarnings_ = false;
};

}  // namespace pg
