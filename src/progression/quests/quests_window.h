#pragma once

#include <vector>

#include "frame/kit/kit.h"

namespace pg {

class QuestRow;

/// A page of the quests window: a list in which the rewards to claim come first, and a notice for when it is empty.
class ScrollQuestController : public Component {
 public:
  explicit ScrollQuestController(std::string_view completedKey);

  template <class Row, class... Args>
  void AddRow(std::string name, Args&&... arguments) {
    Object& row = list_.content().AddChild(std::move(name), {}, Row::kSize);
    questPanels_.push_back(&row.Add<Row>(std::forward<Args>(arguments)...));
  }
  void Refresh();
  /// Null when nothing can be claimed.
  QuestRow* FirstClaimable() const;

  /// Keeps the list at its top until the player has claimed a first reward.
  bool waitsForClaimTutorial = false;

 protected:
  void OnEnable() override { list_.ScrollTo(0); }

 private:
  ScrollView& list_;
  Object& completedObj_;
  std::vector<QuestRow*> questPanels_;
};

/// The window of the daily quests and the achievements.
class QuestsWindowController : public Component {
 public:
  QuestsWindowController();

 protected:
  /// The rows are made when the window first opens, which keeps their pictures out of the scene's loading.
  void OnCreate() override;
  void OnEnable() override;

 private:
  ScrollQuestController* dailyPanel_ = nullptr;
  ScrollQuestController* achievementPanel_ = nullptr;
  ui::Tabs* tabs_ = nullptr;
};

}  // namespace pg
