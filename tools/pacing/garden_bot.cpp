/*
 * Plays the garden level by level and judges the times. PlayGardenLevels writes the starting save,
 * starts the session and has a GardenBot play until each next level is reached; ReportGardenPacing
 * then checks the times against fixed limits. In each turn the bot reads the slots anew and makes
 * the first action that applies, so a change that needs two drags is spread over two turns with
 * nothing remembered in between.
 */
#include "pacing/garden_bot.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/income/soft_currency.h"
#include "garden/market/quick_buy.h"
#include "playtest/garden_setup.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kLongestLevel = 12 * kHour;
/// Long enough for the sell zone to appear.
constexpr double kSellDragSeconds = 0.5;
/// A potted flower makes way only for one that is this near the top; lower ones earn too little to be worth two drags.
constexpr int kLevelsWorthPotting = 4;

struct Milestone {
  int level;
  double earliest;
  double latest;
};

// Play time summed from level 1: level 20, for one, must come no sooner than 45 minutes and no
// later than two hours.
constexpr Milestone kMilestones[] = {
    {5, 0, 5 * kMinute}, {20, 45 * kMinute, 120 * kMinute}, {160, 40 * kHour, 120 * kHour}};
/// Past this level, none may take more than `kSteepestStep` times as long as the one before.
constexpr int kSteadyFromLevel = 10;
constexpr double kSteepestStep = 3;

using Slots = std::vector<const FlowerStorage*>;

int LevelIn(const FlowerStorage* slot) { return slot->state.currentFlowerLevelIn; }
Flowerbed* FreeBed() { return FlowerbedsController::instance->ReturnFreeFlowerbedObject(); }

/// Those that hold a flower, lowest first.
Slots Planted(const auto& slots) {
  Slots planted;
  // A closed box counts as busy too, so it has to be left out by its own flag.
  std::ranges::copy_if(slots, std::back_inserter(planted),
                       [](const FlowerStorage* slot) { return slot->state.isBusy && !slot->state.isBox; });
  // The callers rely on this order: twins end up side by side for `adjacent_find`, `front()` is
  // the lowest flower and `back()` the best. Equal levels keep their slot order.
  std::ranges::stable_sort(planted, {}, LevelIn);
  return planted;
}

Slots OnBeds() { return Planted(FlowerbedsController::instance->flowersbedsArray); }
Slots InPots() { return Planted(FlowerPotsController::instance->flowersPotsArray); }

void PrepareGame(Session& session, const GardenRun& run) {
  using namespace ConstantsValues;
  // This has to come before `Start`, as SetUpGarden throws once the game runs. A run from level 1
  // skips it and so plays through the tutorials that it would mark as done.
  if (run.firstLevel > 1) SetUpGarden(session, {.level = run.firstLevel, .pots = {run.firstLevel}});
  session.WithPreferences([&run](Preferences&) {
    // These two steps lead to boosters, and an interstitial only stops the clock.
    for (const auto key : {openAccelerationTutKey, openRewindTutKey, noAdsKey}) Saver::SetFlag(key);
    Saver::SetString(flowerBalanceKey, run.newTable ? "new" : "default");
  });
  session.Start();
  if (run.firstLevel > 1 && !LevelUpRewardController::CheckHugeGiftProgress()) {
    SoftCurrency::instance->SetTotalSoftCurrencyValue(LevelUpRewardController::CountAndReturnSoftReward());
  }
}

std::string Duration(double seconds) {
  // Rounding comes first, so that 59.7 s becomes 0:01:00 and not 0:00:60. Hours are not wrapped
  // into days.
  const long whole = std::lround(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

bool GardenBot::PlayToLevel(int level, double seconds) {
  const double deadline = Time::now() + seconds;
  while (LevelController::HighestFlowerLevel() < level) {
    if (Time::now() > deadline) return false;
    const double started = Time::now();
    Act();
    // Whatever the action left of its second is waited out, and all of it when Act found nothing
    // to do.
    session_.Wait(started + 1 - Time::now());
  }
  return true;
}

bool GardenBot::Act() {
  // The first that returns true ends the turn, so the order is the bot's priority. Windows come
  // first, as nothing else is tried while one is active. Selling stands before buying because Buy
  // needs a free bed, and after merging and potting so that a flower goes only when neither has a
  // use for it.
  return CloseWindow() || Merge() || OpenBox() || FillPots() || Sell() || Buy() || TapBestFlower();
}

bool GardenBot::CloseWindow() {
  if (!UIManagerSystem::instance->CheckIfAnyOfWindowIsActive()) return false;
  const Object* close = session_.Find("closeBtn");
  if (close && !session_.WhyNotTappable(*close)) {
    session_.Tap(*close);
  } else {
    session_.Back();
  }
  return true;
}

bool GardenBot::Move(const FlowerStorage& from, const FlowerStorage& to) {
  session_.Drag(from.object().CanvasBounds().center(), to.object().CanvasBounds().center());
  return true;
}

bool GardenBot::Merge() {
  const Slots beds = OnBeds(), pots = InPots();
  // Sorted levels 3, 5, 5, 7 give the two fives, and the second is dragged onto the first.
  if (const auto twins = std::ranges::adjacent_find(beds, {}, LevelIn); twins != beds.end())
    return Move(*twins[1], *twins[0]);
  for (const FlowerStorage* pot : pots) {
    if (const auto twin = std::ranges::find(beds, LevelIn(pot), LevelIn); twin != beds.end()) return Move(*pot, **twin);
  }
  const auto twins = std::ranges::adjacent_find(pots, {}, LevelIn);
  // Twins that are both in pots take two turns: one moves to a free bed, where the loop above
  // finds it as the twin of the other.
  return twins != pots.end() && FreeBed() && Move(**twins, *FreeBed());
}

bool GardenBot::OpenBox() {
  for (const Flowerbed* bed : FlowerbedsController::instance->flowersbedsArray) {
    if (!bed->state.isBox) continue;
    session_.Tap(bed->object().CanvasBounds().center());
    return true;
  }
  return false;
}

bool GardenBot::FillPots() {
  const Slots beds = OnBeds(), pots = InPots();
  if (beds.empty()) return false;
  const int best = LevelIn(beds.back());
  // With 20 as the highest level, 17 is worth potting (17 + 4 > 20) and 16 is not.
  const bool worthIt = best + kLevelsWorthPotting > LevelController::HighestFlowerLevel();
  if (const FlowerPot* pot = FlowerPotsController::instance->ReturnFreeFlowerpotObject()) {
    // With all beds taken, even a low flower goes into a free pot, which makes room on the beds.
    return (worthIt || !FreeBed()) && Move(*beds.back(), *pot);
  }
  // Here every pot is taken, so the lowest potted flower steps out to a bed and a later turn pots
  // the better one.
  return worthIt && !pots.empty() && LevelIn(pots.front()) < best && FreeBed() && Move(*pots.front(), *FreeBed());
}

bool GardenBot::Sell() {
  const Slots beds = OnBeds();
  if (beds.empty()) return false;
  // A flower below those that drop will never meet a twin.
  const float dropped = FlowerStats().levelsOfDroppedFlower[LevelController::HighestFlowerLevel() - 1];
  // A full garden sells its lowest flower whatever its level. With a bed free, only one below the
  // drop level goes; the cast cuts a fraction off, so at 7.5 a level 7 flower stays and a level 6
  // one is sold.
  if (FreeBed() && LevelIn(beds.front()) >= static_cast<int>(dropped)) return false;
  session_.Drag(beds.front()->object().CanvasBounds().center(),
                QuickBuy::instance->quickBuyBtn.object().CanvasPosition(), kSellDragSeconds);
  return true;
}

bool GardenBot::Buy() {
  const Button& button = QuickBuy::instance->quickBuyBtn;
  if (!button.interactable || !FreeBed()) return false;
  session_.Tap(button.object().CanvasPosition());
  return true;
}

bool GardenBot::TapBestFlower() {
  const Slots pots = InPots();
  if (!taps_ || pots.empty()) return false;
  session_.Tap(pots.back()->object().CanvasBounds().center());
  return true;
}

std::vector<double> PlayGardenLevels(const GardenRun& run, std::ostream* output) {
  Session session({.seed = run.seed, .step = run.step});
  PrepareGame(session, run);
  GardenBot bot(session, run.taps);
  std::vector<double> times;
  const double start = Time::now();
  for (int level = run.firstLevel + 1; level <= run.lastLevel; ++level) {
    const double before = Time::now();
    // The limit holds for each level by itself, not for the whole run.
    if (!bot.PlayToLevel(level, kLongestLevel))
      throw PlayError(fmt::format("stuck before level {}\n{}", level, session.See()));
    times.push_back(Time::now() - before);
    if (output)
      *output << fmt::format("level {:3} at {:>9}, after {}", level, Duration(Time::now() - start),
                             Duration(times.back()))
              << std::endl;
  }
  return times;
}

bool ReportGardenPacing(const GardenRun& run, std::ostream& output) {
  const std::vector<double> times = PlayGardenLevels(run, &output);
  bool onPace = true;
  double total = 0;
  for (int i = 0; i < std::ssize(times); ++i) {
    const int level = run.firstLevel + 1 + i;
    total += times[i];
    // The first time has none before it to compare with. After a level of 10 minutes, one of 31 is
    // reported and one of 30 is not.
    if (i > 0 && level > kSteadyFromLevel && times[i] > kSteepestStep * times[i - 1]) {
      output << fmt::format("level {} took {:.1f} times as long as the one before\n", level, times[i] / times[i - 1]);
      onPace = false;
    }
    const auto milestone = std::ranges::find(kMilestones, level, &Milestone::level);
    // The milestones count from level 1, so a run that starts higher has no total to hold against
    // them.
    if (run.firstLevel == 1 && milestone != std::end(kMilestones) &&
        (total < milestone->earliest || total > milestone->latest)) {
      output << fmt::format("level {} is due between {} and {}\n", level, Duration(milestone->earliest),
                            Duration(milestone->latest));
      onPace = false;
    }
  }
  return onPace;
}

}  // namespace pg
