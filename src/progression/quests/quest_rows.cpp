/*
 * Shows a goal with its progress and reward, and pays that reward when the button is pressed.
 * QuestRow holds the shared widgets and the claiming, while its subclasses turn a daily quest or
 * an achievement into a Goal through OpenGoal and record the claim through MarkClaimed. A Goal is
 * a fresh snapshot on each call, so the row stores no progress itself, and an empty result means
 * there is nothing left to show. The constructor leaves the texts empty, so Refresh has to run
 * before the row can be read.
 */
#include "progression/quests/quest_rows.h"

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "frame/audio_manager.h"
#include "frame/items/item_art.h"
#include "garden/income/fly_animations.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/level_controller.h"
#include "progression/quests/achievement_system.h"
#include "progression/quests/daily_quests_system.h"

namespace pg {
namespace {

constexpr Color kSilhouette = Color::Hex(0x000000, 0.3f);

std::string AmountText(double amount, bool coins) {
  return coins ? BigSumFormatter::FormatEveryThirdPower(amount) : fmt::format("{:.0f}", amount);
}

}  // namespace

// The button is silent because Claim plays its own sound, and only once the claim has gone
// through.
QuestRow::QuestRow(const ui::Art& icon)
    : getReward(ui::TextButton(object(), "getReward", "claim_quests", {282, 42}, {232, 124}).Silent()),
      icon_(ui::Picture(object(), "icon", icon, {-318, -4}, {170, 180})),
      card_(object().Add<Image>(ui::CardSprite(false))),
      description_(ui::Text(object(), "description", "", {-34, -44}, {376, 136}, ui::kBody.Sized(34).Left())),
      progress_(ui::AddBar(object(), "progress", {-34, 64}, {376, 56})),
      rewardPrice_(ui::Amount(object(), "rewardPrice", "ui/coin", "", {282, -62}, {232, 58}, ui::kHeading.Sized(38))) {
  FontPresetController::Of(description_).isRightAlignment = true;
  LocalizationManager::SetSuitableFont(description_);
  getReward.skin.activeColor = ConstantsValues::activeText;
  getReward.skin.disableColor = ConstantsValues::disableText;
  getReward.clicked.Connect(this, &QuestRow::Claim);
}

void QuestRow::Refresh() {
  const std::optional<Goal> goal = OpenGoal();
  object().SetActive(goal.has_value());
  if (!goal) return;
  card_.sprite = ui::CardSprite(goal->completed);
  ui::SetKey(description_, goal->description, goal->descriptionParams);
  rewardPrice_.icon.sprite = LoadSprite(goal->paysCoins ? "ui/coin" : "ui/crystal");
  rewardPrice_.label.text = AmountText(goal->reward, goal->paysCoins);
  // claimable() reads this button and the lists sort by it, so its state has to be set before the
  // rows are put in order.
  getReward.SetAvailable(goal->completed);
  ShowProgress(*goal);
}

void QuestRow::ShowProgress(const Goal& goal) {
  // A completed goal shows as full whatever its counter says, and an open one is capped at the
  // target: 2 of 5 gives a fill of 0.4. A target of 0 fills the bar instead of dividing by zero.
  const double done = goal.completed ? goal.target : std::min(goal.current, goal.target);
  progress_.fill.fill = goal.target > 0 ? static_cast<float>(done / goal.target) : 1;
  progress_.label.text = AmountText(done, goal.countsCoins) + "/" + AmountText(goal.target, goal.countsCoins);
}

void QuestRow::Claim() {
  // Read anew at the press and kept as a copy, because OpenGoal gives nothing once the claim is
  // marked and the reward is still needed below.
  const std::optional<Goal> goal = OpenGoal();
  if (!goal || !goal->completed) return;
  // Taken before the claim, since the window refreshes its lists on the quest systems' changed
  // signals, and that can hide or move this row.
  const Vec2 from = rewardPrice_.object().CanvasPosition();
  // Comes before MarkClaimed, because a list that refreshes during the claim asks whether this
  // tutorial is still due before it allows scrolling.
  TutorialSystem::Complete(TutorialSystem::instance->claimQuestsTutorial, ConstantsValues::claimQuestsTutKey);
  // A refused claim ends here, ahead of the sound and the payment.
  if (!MarkClaimed()) return;
  PlaySound(ConstantsValues::claimRewardSound);
  if (goal->paysCoins) {
    SoftCurrency::instance->SetTotalSoftCurrencyValue(goal->reward);
    CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome(from);
  } else {
    HardCurrency::SetHardCurrencyValue(static_cast<int>(goal->reward));
    CrystalFlyAnimController::instance->ShowHardCoinAnimationWithoutAddingIncome(from);
  }
  // Comes last, so that the claim and the payment have both been made when the save starts.
  SaveManager::SaveDataToCloud();
}

// The kind is kept by reference, so it must outlive the row.
DailyQuestWindow::DailyQuestWindow(const DailyQuestKind& kind) : QuestRow(kind.icon), kind_(kind) {}

std::optional<QuestRow::Goal> DailyQuestWindow::OpenGoal() const {
  const DailyQuestDictionary& quests = DailyQuestsSystem::instance->DailyQuests();
  if (!quests.contains(kind_.id) || quests.at(kind_.id).finished) return std::nullopt;
  const DailyQuest& quest = quests.at(kind_.id);
  // This flag formats the progress and the target; the currency of the reward is chosen separately
  // by paysCoins.
  const bool countsCoins = kind_.id == ConstantsValues::dailyQuestEarnMoney;
  return Goal{.description = kind_.description,
              .descriptionParams = {AmountText(quest.maxValue, countsCoins)},
              .current = quest.currentValue,
              .target = quest.maxValue,
              .countsCoins = countsCoins,
              .completed = quest.completed,
              .reward = quest.reward,
              .paysCoins = quest.isSoftCurrency};
}

bool DailyQuestWindow::MarkClaimed() { return DailyQuestsSystem::instance->Claim(kind_.id); }

// Just the bar and its label follow the quest from frame to frame. The card, the button and the
// row's visibility wait for the next Refresh.
void DailyQuestWindow::Update() {
  if (const std::optional<Goal> goal = OpenGoal()) ShowProgress(*goal);
}

AchievementPanel::AchievementPanel(std::string achievementName, int flowerLevel)
    : QuestRow(flowerLevel > 0 ? ItemSprite(ItemKind::Flower, flowerLevel) : LoadSprite("progression/trophy")),
      achievementName_(std::move(achievementName)),
      flowerLevel_(flowerLevel) {}

void AchievementPanel::OnEnable() {
  // A flower stays a secret until the player has grown it.
  icon_.color = flowerLevel_ > LevelController::HighestFlowerLevel() ? kSilhouette : Color();
}

std::optional<QuestRow::Goal> AchievementPanel::OpenGoal() const {
  // The name must be a key of this dictionary; the window takes its names from there.
  const Achievement& achievement = AchievementSystem::instance->Achievements().at(achievementName_);
  if (achievement.isFinished) return std::nullopt;
  const bool flowers = flowerLevel_ > 0;
  // A flower goal uses its own counter, whereas a level goal reads the highest flower level
  // directly: level 6 with a maxAchValue of 10 shows 6/10. The field called name is a number,
  // which is 0 for level goals, so those pay crystals and flower goals pay coins.
  return Goal{
      .description = flowers ? "ach_get_flowers_level_text" : "ach_get_level_text",
      .descriptionParams = {std::to_string(achievement.maxAchValue), std::to_string(flowerLevel_)},
      .current = static_cast<double>(flowers ? achievement.currentAchValue : LevelController::HighestFlowerLevel()),
      .target = static_cast<double>(achievement.maxAchValue),
      .countsCoins = false,
      .completed = achievement.completed,
      .reward = achievement.achReward,
      .paysCoins = achievement.name != 0};
}

bool AchievementPanel::MarkClaimed() { return AchievementSystem::instance->Claim(achievementName_); }

}  // namespace pg
