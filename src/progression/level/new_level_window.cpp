/*
 * Builds the level-up window once and refills it for every new level. Opening it sets the flower
 * and number, then the cards for what the level opened, and last the reward, whose layout depends
 * on whether a card is shown. Closing it hides the window, fills it ahead for the next level, and
 * then starts the reward's flight and the follow-up checks. It pays nothing itself, so the level,
 * the slots and the reward must be settled before it opens.
 */
#include "progression/level/new_level_window.h"

#include "core/text/big_sum_formatter.h"
#include "frame/kit/kit.h"
#include "garden/board/open_flower_storage.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/game_events.h"
#include "garden/income/fly_animations.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/badges_system.h"
#include "progression/level/gift_progress_controller.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"
#include "services/rate_us.h"

namespace pg {
namespace {

constexpr Vec2 kFlowerAt{0, -400};
constexpr Vec2 kGainPictureAt{0, -34};
constexpr Vec2 kGainPictureSize{170, 140};

// The child names matter: ShowGains looks up "icon" and "count" by name to refill the cards.
Object& AddGain(Object& row, std::string name, const ui::Art& art, std::string_view key) {
  Object& card = ui::Card(row, std::move(name), {}, {250, 256});
  ui::Picture(card, "icon", art, kGainPictureAt, kGainPictureSize);
  ui::LocalizedText(card, "text", key, {0, 74}, {226, 80}, ui::kBody.Sized(30));
  return card;
}

Label& AddCount(Object& card) { return ui::Text(card, "count", "+1", {70, -84}, {100, 60}, ui::kAmount.Sized(46)); }

}  // namespace

NewLevelWindow::NewLevelWindow() {
  // It follows the cut-scene, whose background is already dark.
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "new_level_title", .size = {920, 1460}, .fadeBackground = false});
  Object& panel = window.panel;
  window.back->action = [this] { OkBtnListener(); };

  ui::Rays(panel, kFlowerAt, 640);
  flowerIcon_ = &ui::Picture(panel, "flowerIcon", {}, kFlowerAt, {370, 370});
  ui::Bob(flowerIcon_->object(), 6, 2.6f);
  ui::Sparkles(panel, kFlowerAt, {600, 340});
  Object& emblem = ui::Picture(panel, "emblem", "garden/emblem", kFlowerAt + Vec2{250, 110}, {230, 242}).object();
  levelEarnedText_ = &ui::Text(emblem, "levelEarnedText", "", {}, {108, 0}, ui::kTitle.Sized(52));
  // The box is only 108 wide, and without wrapping a number such as 160 stays on one line.
  levelEarnedText_->style.wrap = false;

  giftProgress_ = &panel.AddChild("giftProgress", {0, -100}).Add<GiftProgressController>();
  BuildGains(panel);
  // Size and place are left empty because ShowReward sets them on every fill.
  reward_ = &ui::Inset(panel, "reward", {}, {});
  ui::Picture(*reward_, "picture", {});
  ui::Text(*reward_, "amount", "", {}, {440, 100}, ui::kAmount.Sized(70));
  ui::TextButton(panel, "okBtn", "new_level_ok", {0, 574}).clicked.Connect(this, &NewLevelWindow::OkBtnListener);
  ui::Confetti(panel, {0, -500});
  Stage::Get().KeepReady(object());
}

void NewLevelWindow::BuildGains(Object& panel) {
  mechanicsPanel_ = &ui::Row(panel, "mechanicsPanel", {0, 136}, 12);
  mergePanel_ = &AddGain(*mechanicsPanel_, "mergePanel", "garden/bed", "new_level_flowerbed");
  AddCount(*mergePanel_);
  incomePanel_ = &AddGain(*mechanicsPanel_, "incomePanel", "garden/pot", "new_level_flowerpot");
  AddCount(*incomePanel_);
  // The badge and mechanic cards start without a picture, as theirs depends on the level and is
  // set in ShowGains.
  badgePanel_ = &AddGain(*mechanicsPanel_, "badgePanel", {}, "new_level_badge");
  AddBadge(*badgePanel_, "badgeImage", kGainPictureAt).scale = Vec2::All(0.8f);
  mechanicPanel_ = &AddGain(*mechanicsPanel_, "mechanicPanel", {}, "new_level_mechanic");
}

void NewLevelWindow::PrepareFor(int level) {
  // A window on screen must keep what it shows, and there is no flower above the top level, so
  // closing at level 160 prepares nothing for 161.
  if (object().active() || level > Limits::kFlowerLevels) return;
  flowerIcon_->sprite = FlowersPrefabAndSprites::FlowerSprite(level);
  levelEarnedText_->text = std::to_string(level);
  // Most levels bring nothing but the reward.
  ShowReward(level, false);
}

// The order counts: PrepareFor does nothing once the window is active, so it must come before
// Show, and ShowGains must run before ShowReward, which needs its result for the layout.
void NewLevelWindow::SpawnNewLevelWindow(int level) {
  PrepareFor(level);
  giftProgress_->UnblockStone();
  ShowReward(level, ShowGains(level));
  object().Show();
  giftProgress_->CheckGiftProgress();
}

// The slot cards compare the level with what the board last opened, while the badge and mechanic
// checks take no level and go by the current state. The new level must therefore be stored, and
// its slots opened, before this runs.
bool NewLevelWindow::ShowGains(int level) {
  const OpenFlowerStorage& board = *OpenFlowerStorage::instance;
  mergePanel_->SetActive(board.lastOpenedFlowerbed == level);
  incomePanel_->SetActive(board.lastOpenedFlowerpot == level);
  // On this level the number of pots opened can vary, so the board's own count is shown; elsewhere
  // a level opens one.
  const int pots = level == OpenFlowerStorage::kTwoPotsLevel ? board.countOfOpenedFlowerpotsOn3Lvl : 1;
  incomePanel_->Find("count")->Get<Label>()->text = fmt::format("+{}", pots);
  badgePanel_->SetActive(BadgesSystem::CheckIsGettingBadge());
  ShowBadge(*badgePanel_->Find("badgeImage"), BadgesSystem::CurrentBadge(), level);
  const Sprite mechanic = LevelUpRewardController::CheckOpeningNewMechanicAndReturnSprite();
  mechanicPanel_->SetActive(static_cast<bool>(mechanic));
  mechanicPanel_->Find("icon")->Get<Image>()->sprite = mechanic;

  // Must follow all the SetActive calls above, since it reads their outcome; with no card active
  // the whole row is hidden.
  const bool any = std::ranges::any_of(mechanicsPanel_->children(), &Object::active);
  mechanicsPanel_->SetActive(any);
  return any;
}

void NewLevelWindow::ShowReward(int level, bool besideGains) {
  Object& picture = *reward_->Find("picture");
  Object& amount = *reward_->Find("amount");
  // The same rule picks the picture and the amount: level 8 ends a cycle and shows "+5" crystals,
  // while level 9 shows coins.
  const bool crystals = LevelUpRewardController::CheckHugeGiftProgress(level);
  picture.Get<Image>()->sprite = LoadSprite(crystals ? "progression/crystals_small" : "progression/coins_big");
  amount.Get<Label>()->text =
      "+" + (crystals
                 ? std::to_string(LevelUpRewardController::RewardForLevelUpHardCurrency(level))
                 : BigSumFormatter::FormatEveryThirdPower(LevelUpRewardController::CountAndReturnSoftReward(level)));
  // Alone, the reward takes the room of the cards too.
  reward_->SetSize({774, besideGains ? 190 : 460}).position.y = besideGains ? 378 : 242;
  // Next to the cards the inset is low, so picture and amount stand side by side; alone it is
  // tall, and the picture stands above the amount.
  picture.SetSize(Vec2::All(besideGains ? 170 : 300)).position = besideGains ? Vec2{-190, 0} : Vec2{0, -60};
  amount.position = besideGains ? Vec2{110, 0} : Vec2{0, 150};
}

void NewLevelWindow::OkBtnListener() {
  const int level = LevelController::HighestFlowerLevel();
  // Read before PrepareFor, which lays the reward out anew and would shift the point from which
  // the coins or crystals fly.
  const Vec2 rewardAt = reward_->CanvasPosition();
  object().Hide();
  // Works only after Hide, as an active window is not refilled.
  PrepareFor(level + 1);
  RateUsSystem::instance->SpawnRateUsWindow(level);
  // Asks for the stored level, which must still be the one shown, so that what flies matches the
  // picture in the window.
  if (LevelUpRewardController::CheckHugeGiftProgress()) {
    CrystalFlyAnimController::instance->ShowHardCoinAnimationWithoutAddingIncome(rewardAt);
  } else {
    CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome(rewardAt);
  }
  TutorialSystem& tutorial = *TutorialSystem::instance;
  tutorial.CheckIfEarnTutorialCompleted();
  tutorial.CheckIfOpenAccelerationTutorialCompleted();
  tutorial.CheckIfOpenRewindTutorialCompleted();
  // An exact match, so the signal is sent on closing the window of level 20 and not on later
  // levels.
  if (level == LevelUpRewardController::levelForOpeningDelivery) GameEvents::OpenDeliveryGame.Emit();
}

}  // namespace pg
