/*
 * Builds the quests window with a page of daily quests and a page of achievements, and chooses
 * which of them to open on. The rows are added once in OnCreate; after that, OnEnable and the
 * changed signals of the two quest systems call Refresh on the pages, which redraws the rows and
 * moves the claimable ones to the top. Until the claim tutorial is done, it also steers the player
 * to a first achievement reward.
 */
#include "progression/quests/quests_window.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"
#include "progression/quests/achievement_system.h"
#include "progression/quests/daily_quests_system.h"
#include "progression/quests/quest_rows.h"
#include "progression/quests/trigger_controller.h"

namespace pg {
namespace {

// The values are tab indices, so their order must match the tabs given to ui::TabBar.
enum Page { kDailyPage, kAchievementsPage };

constexpr Vec2 kListSize{870, 900};

// A garden that has been reset no longer gets this tutorial, even if the key is absent.
bool ClaimTutorialIsDue() { return ResetCount() == 0 && !Saver::HasKey(ConstantsValues::claimQuestsTutKey); }

/// The player level around which an achievement comes within reach.
int LevelOf(const Achievement& achievement) {
  // For a flower goal, name holds the flower's level; for a level goal it is 0 and maxAchValue is
  // the level to reach. Flower 5 and "reach level 5" thus both sort as 5.
  return achievement.name > 0 ? achievement.name : achievement.maxAchValue;
}

}  // namespace

ScrollQuestController::ScrollQuestController(std::string_view completedKey)
    : list_(ui::List(object(), "list", {}, kListSize)), completedObj_(object().AddChild("completedObj")) {
  ui::Rays(completedObj_, {0, -110}, 620);
  ui::Picture(completedObj_, "picture", "progression/all_done", {0, -110});
  ui::LocalizedText(completedObj_, "text", completedKey, {0, 250}, {760, 200}, ui::kHeading.Sized(44));
}

void ScrollQuestController::Refresh() {
  for (QuestRow* row : questPanels_) row->Refresh();
  // Sorting a copy keeps questPanels_ in its original order, so a row that stops being claimable
  // falls back to its old place. With B and D claimable, A B C D is shown as B D A C.
  std::vector<QuestRow*> rows = questPanels_;
  std::ranges::stable_partition(rows, &QuestRow::claimable);
  for (int i = 0; i < std::ssize(rows); ++i) rows[i]->object().SetSiblingIndex(i);

  // A page without rows also counts as done, since none_of is true for an empty list.
  completedObj_.SetActive(std::ranges::none_of(rows, [](const QuestRow* row) { return row->object().active(); }));
  list_.interactable = list_.maxOffset() > 0 && !(waitsForClaimTutorial && ClaimTutorialIsDue());
  // Hidden rows can shorten the list, so an offset beyond the new end is pulled back to it.
  list_.ScrollTo(std::min(list_.offset(), list_.maxOffset()));
}

// Searches in creation order, which the partition preserves among claimable rows, so the result is
// also the top row on screen. It is valid only after Refresh.
QuestRow* ScrollQuestController::FirstClaimable() const {
  const auto found = std::ranges::find_if(questPanels_, &QuestRow::claimable);
  return found != questPanels_.end() ? *found : nullptr;
}

QuestsWindowController::QuestsWindowController() {
  const ui::Window window = ui::MakeWindow(
      object(), {.title = "quests_title", .size = {1000, 1260}, .tone = ui::Tone::Green, .interstitial = true});
  constexpr Vec2 kPageAt{0, 88};
  dailyPanel_ = &window.panel.AddChild("dailyPanel", kPageAt).Add<ScrollQuestController>("quests_daily_done");
  achievementPanel_ =
      &window.panel.AddChild("achievementPanel", kPageAt).Add<ScrollQuestController>("quests_achievements_done");
  achievementPanel_->waitsForClaimTutorial = true;
  tabs_ = &ui::TabBar(window.panel, {0, -432}, kListSize.x,
                      {{"dailyTab", "quests_daily_tab", dailyPanel_->object()},
                       {"achievementsTab", "quests_achievements_tab", achievementPanel_->object()}});
}

void QuestsWindowController::OnCreate() {
  const BuildScope building;
  for (const DailyQuestKind& kind : DailyQuestKinds())
    dailyPanel_->AddRow<DailyQuestWindow>(std::string(kind.id), kind);

  const AchievementDictionary& achievements = AchievementSystem::instance->Achievements();
  // The entries are copied out so that they can be ordered by level; the stable sort leaves equal
  // levels in dictionary order.
  std::vector<AchievementDictionary::value_type> entries(achievements.begin(), achievements.end());
  std::ranges::stable_sort(entries, {}, [](const auto& entry) { return LevelOf(entry.second); });
  for (const auto& [key, achievement] : entries) {
    achievementPanel_->AddRow<AchievementPanel>(achievement.name > 0 ? "flower" + key : key, key, achievement.name);
  }
}

void QuestsWindowController::OnEnable() {
  // Done before the rows are first drawn, so that goals already reached show as claimable at once.
  AchievementSystem::instance->CompleteReachedGoals();
  Listen(DailyQuestsSystem::instance->changed, [this] {
    dailyPanel_->Refresh();
    // The first claim frees the other list too.
    achievementPanel_->Refresh();
  });
  Listen(AchievementSystem::instance->changed, [this] { achievementPanel_->Refresh(); });
  dailyPanel_->Refresh();
  achievementPanel_->Refresh();

  const bool teaching =
      ClaimTutorialIsDue() && LevelController::HighestFlowerLevel() >= LevelUpRewardController::levelForOpeningQuests;
  // A claimable daily quest takes priority, except while teaching, which needs an achievement. If
  // neither page has a reward, the selected tab is left as it is.
  if (!teaching && TriggerController::CheckIfDailyQuestsCompleted()) return tabs_->Select(kDailyPage);
  const QuestRow* row = achievementPanel_->FirstClaimable();
  if (!row) return;
  // The page is selected before the tutorial step, which points at a button on it.
  tabs_->Select(kAchievementsPage);
  TutorialSystem& tutorial = *TutorialSystem::instance;
  if (!teaching) return;
  Log("CheckIfAchievementCompleted");
  tutorial.ShowWindowStep(tutorial.claimQuestsTutorial, row->getReward.object());
}

}  // namespace pg
