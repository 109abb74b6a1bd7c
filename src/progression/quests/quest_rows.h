#pragma once

#include <optional>
#include <string>

#include "frame/kit/kit.h"

namespace pg {

struct DailyQuestKind;

/// A row of the quests window: a goal, the progress towards it, its reward and the button that claims that.
class QuestRow : public Component {
 public:
  static constexpr Vec2 kSize{836, 256};

  /// Redraws the row, or hides it when there is nothing left to claim.
  void Refresh();
  bool claimable() const { return object().active() && getReward.interactable; }

  ui::GlossyButton& getReward;

 protected:
  struct Goal {
    std::string_view description;
    TextParams descriptionParams;
    double current;
    double target;
    /// The progress is in coins rather than a plain count.
    bool countsCoins;
    bool completed;
    double reward;
    bool paysCoins;
  };

  explicit QuestRow(const ui::Art& icon);

  /// Nothing when the goal is not set or has been claimed.
  virtual std::optional<Goal> OpenGoal() const = 0;
  virtual bool MarkClaimed() = 0;
  void ShowProgress(const Goal& goal);

  Image& icon_;

 private:
  void Claim();

  Image& card_;
  Label& description_;
  ui::Bar progress_;
  ui::IconText& rewardPrice_;
};

/// The row of one kind of daily quest.
class DailyQuestWindow : public QuestRow {
 public:
  /// A day's three fill the list.
  static constexpr Vec2 kSize{836, 276};

  explicit DailyQuestWindow(const DailyQuestKind& kind);

 protected:
  std::optional<Goal> OpenGoal() const override;
  bool MarkClaimed() override;
  /// The pots go on paying behind the window.
  void Update() override;

 private:
  const DailyQuestKind& kind_;
};

/// The row of one achievement.
class AchievementPanel : public QuestRow {
 public:
  /// `flowerLevel` is 0 for reaching a player level.
  AchievementPanel(std::string achievementName, int flowerLevel);

 protected:
  std::optional<Goal> OpenGoal() const override;
  bool MarkClaimed() override;
  void OnEnable() override;

 private:
  std::string achievementName_;
  int flowerLevel_;
};

}  // namespace pg
