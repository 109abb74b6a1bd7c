/*
 * Shows the rewards of the event's current top level and plays their flight animations on closing.
 * The constructor builds one of two reward layouts, and Open fills the one that exists. The button
 * and the back action share a handler that starts the flights and hides the object, while the
 * closing signal comes from OnDisable.
 */
#include "events/windows/new_fruit_window.h"

#include "core/text/big_sum_formatter.h"
#include "garden/income/fly_animations.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Vec2 kRewardSize{360, 96};

// Goes by the level number alone, without reading the reward table: 2, 5, 10, 15 and so on.
bool FliesCrystals(int level) { return level == 2 || level % 5 == 0; }

}  // namespace

// The showcase and the progress bar are built on the window's panel, so window_ must stay declared
// before them in the class.
NewFruitWindow::NewFruitWindow(const Event& event, CurrencyController& currency)
    : event_(event),
      currency_(currency),
      window_(ui::MakeWindow(
          object(),
          {.title = "event_new_level_title", .size = {920, 1330}, .tone = ui::Tone::Green, .fadeBackground = false})),
      showcase_(AddShowcase(window_.panel, {0, -335})),
      rewardProgress_(window_.panel.AddChild("rewardProgress", {0, 280}).Add<RewardProgress>()) {
  Object& rewards = ui::Inset(window_.panel, "rewards", {0, 50}, {770, 290});
  if (event.rules.cactusRewardPanels) {
    cactusPanels_ = &rewards.Add<NewCactusWindow>(event.rules);
  } else {
    ui::LocalizedText(rewards, "heading", "event_your_reward", {0, -72}, {680, 70}, ui::kHeading);
    Object& row = ui::Row(rewards, "row", {0, 40}, 0);
    nutReward_ = &ui::Amount(row, "nutRewardPanel", event.rules.Picture("currency"), "", {}, kRewardSize, ui::kAmount);
    crystalReward_ = &ui::Amount(row, "crystalRewardPanel", "ui/crystal", "", {}, kRewardSize, ui::kAmount);
  }
  ui::TextButton(window_.panel, "okBtn", "event_collect", {0, 500})
      .clicked.Connect(this, &NewFruitWindow::OkBtnListener);
  window_.back->action = [this] { OkBtnListener(); };
  window_.back->waitsForTutorial = false;
}

void NewFruitWindow::Open() {
  object().Show();
  const int level = event_.topLevel();
  // Level 1 is element 0, so the top level must be at least 1 here.
  const int coins = event_.table().levelUpRewardCoins[level - 1];
  const int crystals = event_.table().levelUpRewardCrystals[level - 1];
  showcase_.Show(event_.rules, level);
  rewardProgress_.SetRewardProgress(level);
  // In this layout the two plain rewards are null, and the return keeps the lines below from using
  // them.
  if (cactusPanels_) return cactusPanels_->SetIncomeText(level, crystals, coins);
  nutReward_->label.text = BigSumFormatter::FormatEveryThirdPower(coins);
  crystalReward_->label.text = std::to_string(crystals);
  // Set on every opening, so a panel hidden for a level without crystals comes back for one that
  // has some.
  crystalReward_->object().SetActive(crystals != 0);
}

void NewFruitWindow::OkBtnListener() {
  currency_.ShowNutAnimationWithoutAddingIncome();
  if (FliesCrystals(event_.topLevel())) CrystalFlyAnimController::instance->ShowHardCoinAnimationWithoutAddingIncome();
  object().Hide();
}

void NewFruitWindow::OnDisable() {
  // A doomed object emits nothing, so listeners are not called while it is being torn down.
  if (!object().doomed()) closed.Emit();
}

}  // namespace pg::CommonEventLogic
