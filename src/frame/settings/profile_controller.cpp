/*
 * Builds the profile page once and fills it with current figures each time it is shown. The
 * constructor makes the "figures" column before the earnings and bonus cards, because their
 * builders find it by name and add to it. OnEnable reads the level once and hands it on, so the
 * picture, the number and the earnings agree. The card for the next level and the logo take turns
 * in the column, so that one of them is on show.
 */
#include "frame/settings/profile_controller.h"

#include "core/constants_values.h"
#include "core/player_level.h"
#include "core/saver.h"
#include "core/startup/internet_connection_controller.h"
#include "core/tables/stats_game_data.h"
#include "core/text/big_sum_formatter.h"
#include "frame/items/item_art.h"
#include "frame/kit/kit.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/games_service_controller.h"

namespace pg {

namespace {

// Equal to the page width in settings_window.cpp, so the cards are as wide as the tab bar above
// them.
constexpr float kWidth = 826;
// At this level the card for the next level is hidden, just as it is at the last flower level.
constexpr int kLevelWithoutOutlook = 120;
constexpr int kBonusPercentPerReset = 10;

std::string Coins(double amount) { return BigSumFormatter::FormatEveryThirdPower(amount); }
std::string Highlighted(const std::string& text) { return "<color=#A9EB18>" + text + "</color>"; }

}  // namespace

ProfileController::ProfileController() {
  BuildPlayer();
  Object& figures = ui::Column(object(), "figures", {0, -310}, 12);
  figures.pivot = {0.5, 0};
  BuildEarnings();
  BuildResetBonus();
  // Added last, so it follows the cards in the column. ShowEarnings decides whether it is visible.
  logo_ = &ui::Picture(figures, "logo", "ui/logo", {}, {340, 240}).object();
}

void ProfileController::BuildPlayer() {
  Object& medallion = ui::Picture(object(), "medallion", "ui/medallion", {-270, -462}, {270, 278}).object();
  playerIcon_ = &ui::Picture(medallion, "playerIcon", {}, {0, -6}, {190, 190});
  playerName_ = &ui::Text(object(), "playerName", "", {150, -530}, {510, 80}, ui::kHeading.Sized(54));
  Object& plank = ui::Plank(object(), "level", {150, -410}, {500, 130});
  ui::LocalizedText(plank, "title", "profile_level", {-70, -11}, {260, 70}, ui::kLight);
  playerLevel_ = &ui::Text(plank, "playerLevel", "", {135, -11}, {150, 70}, ui::kAmount);
}

void ProfileController::BuildEarnings() {
  // Find is dereferenced unchecked. The column must already exist under this exact name, here and
  // in BuildResetBonus.
  Object& figures = *object().Find("figures");
  Object& card = ui::Card(figures, "offlineIncome", {}, {kWidth, 310});
  ui::LocalizedText(card, "title", "profile_offline", {0, -100}, {750, 64}, ui::kHeading.Sized(44));
  ui::Picture(card, "coin", "ui/coin", {-335, -14}, {76, 76});
  ui::Picture(card, "clock", "ui/clock", {-335, 76}, {76, 76});
  offlineEarningPerSec_ = &ui::Text(card, "offlineEarningPerSec", "", {50, -14}, {650, 80}, ui::kBody.Left());
  offlineMaxEarning_ = &ui::Text(card, "offlineMaxEarning", "", {50, 76}, {650, 80}, ui::kBody.Left());

  Object& next = ui::Picture(figures, "nextLevelOfflineIncome", "ui/toast", {}, {kWidth, 240}).object();
  const ui::Style style = ui::kLight.Sized(36);
  nextLevelOfflineIncome_ = &next;
  nextLevelOfflineEarningPerSec_ = &ui::Text(next, "nextLevelOfflineEarningPerSec", "", {0, -46}, {740, 78}, style);
  nextLevelOfflineMaxEarning_ = &ui::Text(next, "nextLevelOfflineMaxEarning", "", {0, 36}, {740, 78}, style);
}

void ProfileController::BuildResetBonus() {
  Object& card = ui::Card(*object().Find("figures"), "resetBonus", {}, {kWidth, 310});
  ui::LocalizedText(card, "title", "profile_bonus", {0, -100}, {750, 64}, ui::kHeading.Sized(44));
  ui::Picture(card, "icon", "progression/icon_reset", {-295, 30}, {160, 160});

  // The two panels share one place on the card. ShowResetBonus turns on one and turns off the
  // other, so they do not overlap.
  defaultResetPanel_ = &card.AddChild("defaultResetPanel", {95, 32});
  ui::LocalizedText(*defaultResetPanel_, "hint", "profile_no_reset", {}, {570, 170}, ui::kNote.Sized(34));

  activeResetPanel_ = &card.AddChild("activeResetPanel", {95, 32});
  currentResetIncomeBonusText_ =
      &ui::Text(*activeResetPanel_, "currentResetIncomeBonusText", "", {0, -44}, {560, 80}, ui::kAmount);
  futureResetIncomeBonusText_ =
      &ui::Text(*activeResetPanel_, "futureResetIncomeBonusText", "", {0, 46}, {570, 84}, ui::kNote.Sized(34));
}

void ProfileController::OnEnable() {
  const int level = PlayerLevel();
  ShowPlayer(level);
  ShowEarnings(level);
  ShowResetBonus();
}

void ProfileController::ShowPlayer(int level) {
  GamesServiceController& games = *GamesServiceController::instance;
  const bool known = InternetConnectionController::CheckInternetConnection() && games.CheckIfUserLogged();
  // The picture is asked for when it has not been loaded yet. The flag is read again on the next
  // line, so a picture that is not ready by then gives way to the flower art of the player's level
  // until a later show.
  if (known && !games.isLoadedImage) games.LoadImage();
  playerIcon_->sprite = known && games.isLoadedImage ? games.icon : ItemSprite(ItemKind::Flower, level);
  // Offline, signed-out and nameless players are all shown as the guest.
  playerName_->text = known && !games.playerName.empty() ? games.playerName : Localized("profile_guest");
  playerLevel_->text = std::to_string(level);
}

void ProfileController::ShowEarnings(int level) {
  const FlowerStatsHolder& stats = StatsGameData::instance->CurrentFlowerStats();
  // Levels count from 1 and the arrays from 0. Level 5 reads element 4 for its own figures, and
  // element 5 further down for those of level 6. A level below 1 would read before the start.
  ui::SetKey(*offlineEarningPerSec_, "off_per_sec", {Coins(stats.offlineIncomePerSec[level - 1])});
  ui::SetKey(*offlineMaxEarning_, "off_per_hour", {Coins(stats.maxOfflineIncome[level - 1])});

  nextLevelOfflineIncome_->SetActive(level != kLevelWithoutOutlook && level != Limits::kFlowerLevels);
  logo_->SetActive(!nextLevelOfflineIncome_->active());
  // The early return is also a bounds check: at the last flower level there is no next level to
  // read, and element [level] must not be touched.
  if (logo_->active()) return;
  const auto showNext = [level](Label& label, std::string_view key, double amount) {
    // The text is made in two steps. The amount is first put into its own phrase and coloured,
    // then that phrase and the next level's number go into the surrounding sentence.
    ui::SetKey(label, "next_offline_income", {std::to_string(level + 1), Highlighted(Localized(key, {Coins(amount)}))});
  };
  showNext(*nextLevelOfflineEarningPerSec_, "off_per_sec", stats.offlineIncomePerSec[level]);
  showNext(*nextLevelOfflineMaxEarning_, "off_per_hour", stats.maxOfflineIncome[level]);
}

void ProfileController::ShowResetBonus() {
  // The count is multiplied in 64 bits. Three resets give 30, shown as "+30%", and the line about
  // the next reset then says 40.
  const std::int64_t percent =
      std::int64_t{kBonusPercentPerReset} * Saver::GetData(ConstantsValues::resetCountValueKey);
  // The two conditions are exact opposites. Without a reset the hint shows, and the texts below
  // are still written to the hidden panel, which does no harm to the page.
  defaultResetPanel_->SetActive(percent <= 0);
  activeResetPanel_->SetActive(percent > 0);
  currentResetIncomeBonusText_->text = fmt::format("+{}%", percent);
  ui::SetKey(*futureResetIncomeBonusText_, "profile_next_reset", {std::to_string(percent + kBonusPercentPerReset)});
}

}  // namespace pg
