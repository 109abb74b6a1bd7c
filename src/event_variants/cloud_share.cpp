/*
 * Carries the progress of the four events to and from the cloud record. Fill gathers boards,
 * balances, counts, dates and flags into the record; Restore writes them back, boards first. The
 * tables pair each record field with its local key and serve both directions, and a separate list
 * names the keys that the record does not carry.
 */
#include "event_variants/cloud_share.h"

#include <algorithm>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "engine/log.h"
#include "event_variants/board_records.h"
#include "events/run/event.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::CommonEventLogic {
namespace {

using namespace ConstantsValues;
using namespace SaveLoadManager;
using Record = TotalCloudSaver;

// One row is enough to have a count both saved and restored; a field without a row is passed over
// by both loops.
constexpr CloudKey<int> kCounts[] = {
    {&Record::biggestFruitCloud, biggestFruitKey},         {&Record::fruitEventCountCloud, fruitEventCountKey},
    {&Record::biggestCactusCloud, biggestCactusKey},       {&Record::cactusEventCountCloud, cactusEventCountKey},
    {&Record::biggestMushroomCloud, biggestMushroomKey},   {&Record::mushroomEventCountCloud, mushroomEventCountKey},
    {&Record::biggestVegetableCloud, biggestVegetableKey}, {&Record::vegetableEventCountCloud, vegetableEventCountKey},
};

// These have loops of their own, because Fill also stores the balance locally and Restore skips
// those that are not above 0.
constexpr CloudKey<double> kBalances[] = {
    {&Record::nutCurrencyCloud, totalNutValueKey},
    {&Record::pepperCurrencyCloud, totalPepperValueKey},
    {&Record::mushroomCurrencyCloud, totalMushroomValueKey},
    {&Record::carrotCurrencyCloud, totalCarrotValueKey},
};

// Only fruits and cactus have a first open day; the other two events have three dates each.
constexpr CloudKey<DateTime> kDates[] = {
    {&Record::firstOpenGameDayForFruitsCloud, firstOpenGameDayForFruitsKey},
    {&Record::startPlayingFruitsCloud, startPlayingFruitsKey},
    {&Record::startFruitTimerCloud, startFruitTimerKey},
    {&Record::finishFruitEventDateCloud, finishFruitEventDateKey},
    {&Record::firstOpenGameDayForCactusCloud, firstOpenGameDayForCactusKey},
    {&Record::startPlayingCactusCloud, startPlayingCactusKey},
    {&Record::startCactusTimerCloud, startCactusTimerKey},
    {&Record::finishCactusEventDateCloud, finishCactusEventDateKey},
    {&Record::startPlayingMushroomCloud, startPlayingMushroomKey},
    {&Record::startMushroomTimerCloud, startMushroomTimerKey},
    {&Record::finishMushroomEventDateCloud, finishMushroomEventDateKey},
    {&Record::startPlayingVegetableCloud, startPlayingVegetableKey},
    {&Record::startVegetableTimerCloud, startVegetableTimerKey},
    {&Record::finishVegetableEventDateCloud, finishVegetableEventDateKey},
};

constexpr CloudKey<bool> kTutorials[] = {
    {&Record::fruitTutorialCompleted, fruitTutCompletedKey},
    {&Record::cactusTutorialCompleted, cactusTutCompletedKey},
    {&Record::mushroomTutorialCompleted, mushroomTutCompletedKey},
    {&Record::vegetableTutorialCompleted, vegetableTutCompletedKey},
};

/// Each event's skipped days and announcement, which belong to the run that the record dates, and the videos watched
/// towards its locked pot.
constexpr std::string_view kRunKeys[] = {
    fruitDaySkipKey,
    showOpenFruitEventWindowKey,
    cactusDaySkipKey,
    showOpenCactusEventWindowKey,
    cactusAdsValueKey,
    mushroomDaySkipKey,
    showOpenMushroomEventWindowKey,
    mushroomAdsValueKey,
    vegetableDaySkipKey,
    showOpenVegetableEventWindowKey,
    vegetableAdsValueKey,
};

/// With the start of each event's pending pot income: a loaded board starts its own.
constexpr auto kUncarriedKeys = [] {
  // The size follows from both lists, so a key added to either needs no change here.
  std::array<std::string_view, std::size(kRunKeys) + eventExitDateKeys.size()> keys{};
  // The inner copy returns the place after the last run key, where the exit dates go on: with 11
  // run keys, at index 11.
  std::ranges::copy(eventExitDateKeys, std::ranges::copy(kRunKeys, keys.begin()).out);
  return keys;
}();

BoardState BoardOf(EventKind kind) { return Event::Of(kind).progress.BoardOrNew(); }

bool Fill(Record& record) {
  record.SetFruit(ToFruitProgress(BoardOf(EventKind::Fruit)));
  record.SetCactus(ToCactusSaver(BoardOf(EventKind::Cactus)));
  record.SetMushroom(ToMushroomProgress(BoardOf(EventKind::Mushroom)));
  record.SetVegetable(ToVegetableSaver(BoardOf(EventKind::Vegetable)));
  for (const auto& [field, key] : kBalances) {
    // A missing balance is asked for with the starting balance as its fallback, and the result is
    // stored at once, so that the device and the record agree.
    record.*field = Saver::GetDouble(key, EventProgress::kStartingBalance);
    Saver::SetDouble(key, record.*field);
  }
  FillInts(record, kCounts, /*whenMissing=*/1);
  FillDates(record, kDates);
  FillFlags(record, kTutorials);
  // The words are chosen by hand because fmt would write a bool in lower case.
  Log(fmt::format("{} TotalCloudSaver.fruitTutorialCompleted save", record.fruitTutorialCompleted ? "True" : "False"));
  // The branch is empty while the remote configuration is still being fetched.
  const std::string& branch = GameAnalyticsController::instance->eventBranch;
  // May still be empty when no key is stored either; Restore then leaves the branch alone.
  record.firstEvent = branch.empty() ? Saver::GetString(firstEventKey) : branch;
  return true;
}

/// A record from before the event existed has no board for it. The backup is of the board that is being given up.
template <class Board>
bool RestoreBoard(EventKind kind, const Board& board, bool (*save)(const Board&)) {
  const BoardFiles& files = RulesOf(kind).files;
  // The backup goes only after the main file was saved or deleted; if that fails, `&&` stops here
  // and the backup stays.
  return (IsValid(board) ? save(board) : DeleteFile(files.main)) && DeleteFile(files.backup);
}

bool Restore(const Record& record) {
  // The first failure ends the chain, so no later board and none of the keys below are written.
  const bool written = RestoreBoard(EventKind::Fruit, record.Fruit(), SaveFruitProgress) &&
                       RestoreBoard(EventKind::Cactus, record.Cactus(), SaveCactusProgress) &&
                       RestoreBoard(EventKind::Mushroom, record.Mushroom(), SaveMushroomProgress) &&
                       RestoreBoard(EventKind::Vegetable, record.Vegetable(), SaveVegetableProgress);
  if (!written) return false;
  for (const auto& [field, key] : kBalances) {
    // With 0 in the record, a device that holds 40 keeps its 40.
    if (record.*field > 0) Saver::SetDouble(key, record.*field);
  }
  RestoreInts(record, kCounts);
  RestoreDates(record, kDates);
  RestoreFlags(record, kTutorials);
  if (record.fruitTutorialCompleted) {
    Log("True TotalCloudSaver.fruitTutorialCompleted LoadProgressFromCloud");
    Log("TrueSaver.HasKey(ConstantsValues.fruitTutCompletedKey");
  }
  if (!record.firstEvent.empty()) {
    // Both places are set: Fill prefers the branch in memory and falls back on the stored key, so
    // the next record names the same event.
    GameAnalyticsController::instance->eventBranch = record.firstEvent;
    Saver::SetString(firstEventKey, record.firstEvent);
  }
  return true;
}

}  // namespace

CloudShare EventsCloudShare() { return {Fill, Restore, kUncarriedKeys}; }

}  // namespace pg::CommonEventLogic
