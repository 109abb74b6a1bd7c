/*
 * Holds one constant table of what sets the four events apart, with the few functions that read
 * it. RulesOf picks an entry by the event's enum value, and callers then work through that entry:
 * its saver keys, its function pointers for the level table and the board files, and its board
 * layout. The templates at the top bring loaders and savers of different record types down to the
 * single signatures that EventRules stores, with BoardState as the common form. NewBoard turns an
 * entry's board rules into the state that a run begins with.
 */
#include "event_variants/event_rules.h"

#include <numeric>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/tables/all_data.h"
#include "event_variants/board_records.h"
#include "frame/loading/scene_names.h"

namespace pg::CommonEventLogic {
namespace {

using namespace ConstantsValues;
using namespace SaveLoadManager;

// Each instantiation is a plain function of one type, so its address fits the `table` pointer
// whatever the holder. The data is fetched at each call, not while kRules is being initialised.
template <class Holder>
const StatsHolder& Table() {
  return *AllData::GetSingleData<Holder>();
}

// The loaders are template arguments and not captured values, so that each instantiation is a
// plain function whose address fits BoardFiles::load.
template <auto loadMain, auto loadBackup>
std::optional<BoardState> Load(bool fromBackup) {
  // Only the chosen loader runs. The two must return types that the conditional can bring
  // together, so the main file and the backup of an event share one record type.
  const auto record = fromBackup ? loadBackup() : loadMain();
  // A record that tests false becomes nullopt, which lets the caller tell a missing save from a
  // board with nothing on it.
  return record ? std::optional(ToBoard(*record)) : std::nullopt;
}

// The way back from Load: the board becomes the event's own record, then goes to one of the two
// files. A call writes just one of them, so a caller that wants both has to save twice. Both
// savers need the same function type, because the conditional picks between their pointers.
template <auto toRecord, auto saveMain, auto saveBackup>
void Save(const BoardState& board, bool toBackup) {
  (toBackup ? saveBackup : saveMain)(toRecord(board));
}

// These arrays need static storage, because BoardRules keeps spans that point into them. Three
// rows of 4 make 12 beds, numbered from 0, so each bed index in the Cactus entry must lie between
// 0 and 11.
constexpr int kCactusRows[] = {4, 4, 4};
// 15 beds, with indices 0 to 14.
constexpr int kVegetableRows[] = {5, 5, 5};
// The tutorial has its item dragged to bed 7 on these boards. Together with the items on 5 and 6
// that makes three, the number that a Grid merge takes.
constexpr int kGridFirstItems[] = {5, 6};
// Must match the tutorialTarget of Cactus: the item bought onto bed 6 is dragged to bed 5, and a
// Timed merge needs an item waiting there.
constexpr int kCactusFirstItems[] = {5};
// Tied to the tutorial of Vegetable in the same way, where the drag goes from bed 7 to bed 4.
constexpr int kVegetableFirstItems[] = {4};
constexpr PotLockKind kGoldenPot[] = {PotLockKind::None};
// The position is the pot's index: the first pot is open from the start, the second waits for
// videos and the third for crystals. An event with a Videos pot also needs a potVideos key to
// count them under.
constexpr PotLockKind kThreePots[] = {PotLockKind::None, PotLockKind::Videos, PotLockKind::Crystals};

// Compares the counts only. The keys must also stand in the order of EventKind, because ExitDate
// takes them by position.
static_assert(eventExitDateKeys.size() == kEventCycle.size(), "every event has its pending income's start");

constexpr std::string_view ExitDate(EventKind kind) { return eventExitDateKeys[static_cast<int>(kind)]; }

// Entries are found by position, so each must stand where its EventKind value says: Mushroom is 2
// and so comes third. The array type rejects a surplus entry but would fill a missing one with
// empty values. Fields left out keep the defaults of EventRules: Fruit has no potVideos key as it
// has no Videos pot, and the Grid events name no binPrices, so their bin pays nothing.
constexpr std::array<EventRules, kEventCycle.size()> kRules{{
    {
        .kind = EventKind::Fruit,
        .name = "Fruit",
        .scene = SceneNames::kFruit,
        .art = "events/fruit",
        .items = ItemKind::Fruit,
        .texts = {"fruit_mania_name", "next_cactus_event"},
        .table = Table<FruitStatsHolder>,
        .schedule = {firstOpenGameDayForFruitsKey, startFruitTimerKey, startPlayingFruitsKey, finishFruitEventDateKey,
                     fruitEventCountKey, fruitDaySkipKey, showOpenFruitEventWindowKey, fruitTimeInGameKey,
                     totalFruitGameTimeKey},
        .progress = {fruitTutCompletedKey, biggestFruitKey, totalNutValueKey, ExitDate(EventKind::Fruit),
                     lastBuyFruitByAdsTimeKey},
        .acceleration = {fruitCountOfBoostingKey, fruitBoosterTimeKey, fruitTimeForAnimKey},
        .forcedTap = {forcedTapCountOfBoostingKey, forcedTapBoosterTimeKey, forcedTapTimeForAnimKey},
        .files = {fruitProgressKey, backupFruitFileName, Load<LoadFruitProgress, LoadFruitBackUp>,
                  Save<ToFruitProgress, SaveFruitProgress, SaveFruitBackup>},
        .board = {.kind = BoardKind::Grid,
                  .rows = Limits::kBedGridRows,
                  .pots = kGoldenPot,
                  .firstItems = kGridFirstItems,
                  .tutorialBed = 12,
                  .tutorialTarget = 7,
                  .firstPayout = 0,
                  .savesNewBoardAtOnce = true,
                  .emptyPotInvites = true},
    },
    {
        .kind = EventKind::Cactus,
        .name = "Cactus",
        .scene = SceneNames::kCactus,
        .art = "events/cactus",
        .items = ItemKind::Cactus,
        .texts = {"cactus_name", "next_mushroom_event"},
        .table = Table<CactusStatsHolder>,
        .schedule = {firstOpenGameDayForCactusKey, startCactusTimerKey, startPlayingCactusKey, finishCactusEventDateKey,
                     cactusEventCountKey, cactusDaySkipKey, showOpenCactusEventWindowKey, cactusTimeInGameKey,
                     totalCactusGameTimeKey},
        .progress = {cactusTutCompletedKey, biggestCactusKey, totalPepperValueKey, ExitDate(EventKind::Cactus),
                     lastBuyCactusByAdsTimeKey, cactusAdsValueKey},
        .acceleration = {cactusCountOfBoostingKey, cactusBoosterTimeKey, cactusTimeForAnimKey},
        .forcedTap = {cactusForcedTapCountOfBoostingKey, cactusForcedTapBoosterTimeKey, cactusForcedTapTimeForAnimKey},
        .files = {cactusProgressKey, backupCactusFileName, Load<LoadCactusProgress, LoadCactusBackup>,
                  Save<ToCactusSaver, SaveCactusProgress, SaveCactusProgressBackup>},
        .board = {.kind = BoardKind::Timed,
                  .rows = kCactusRows,
                  .pots = kThreePots,
                  .firstItems = kCactusFirstItems,
                  .tutorialBed = 6,
                  .tutorialTarget = 5,
                  .firstPayout = 2,
                  .binPrices = EventKind::Cactus,
                  .potsUnlockInTutorial = true,
                  .restoredItemsGrow = true},
        .cactusRewardPanels = true,
        .announcerLog = {" cactus timer", "в кактусы уже играют", "окно уже было показано",
                         "кактусы окно было показано"},
    },
    {
        .kind = EventKind::Mushroom,
        .name = "Mushroom",
        .scene = SceneNames::kMushroom,
        .art = "events/mushroom",
        .items = ItemKind::Mushroom,
        .texts = {"mushroom_event_name", "next_vegetable_event"},
        .table = Table<MushroomStatHolder>,
        .schedule = {{},
                     startMushroomTimerKey,
                     startPlayingMushroomKey,
                     finishMushroomEventDateKey,
                     mushroomEventCountKey,
                     mushroomDaySkipKey,
                     showOpenMushroomEventWindowKey,
                     mushroomTimeInGameKey,
                     totalMushroomGameTimeKey},
        .progress = {mushroomTutCompletedKey, biggestMushroomKey, totalMushroomValueKey, ExitDate(EventKind::Mushroom),
                     lastBuyMushroomByAdsTimeKey, mushroomAdsValueKey},
        .acceleration = {mushroomCountOfBoostingKey, mushroomBoosterTimeKey, mushroomTimeForAnimKey},
        .forcedTap = {mushroomForcedTapCountOfBoostingKey, mushroomForcedTapBoosterTimeKey,
                      mushroomForcedTapTimeForAnimKey},
        .files = {mushroomProgressKey, backupMushroomFileName, Load<LoadMushroomProgress, LoadMushroomBackup>,
                  Save<ToMushroomProgress, SaveMushroomProgress, SaveMushroomBackup>},
        .board = {.kind = BoardKind::Grid,
                  .rows = Limits::kBedGridRows,
                  .pots = kThreePots,
                  .firstItems = kGridFirstItems,
                  .tutorialBed = 12,
                  .tutorialTarget = 7,
                  .firstPayout = 2},
    },
    {
        .kind = EventKind::Vegetable,
        .name = "Vegetable",
        .scene = SceneNames::kVegetable,
        .art = "events/vegetable",
        .items = ItemKind::Vegetable,
        .texts = {"vegetable_event_name", "next_event_timer"},
        .table = Table<VegetableStatsHolder>,
        .schedule = {{},
                     startVegetableTimerKey,
                     startPlayingVegetableKey,
                     finishVegetableEventDateKey,
                     vegetableEventCountKey,
                     vegetableDaySkipKey,
                     showOpenVegetableEventWindowKey,
                     vegetableTimeInGameKey,
                     totalVegetableGameTimeKey},
        .progress = {vegetableTutCompletedKey, biggestVegetableKey, totalCarrotValueKey, ExitDate(EventKind::Vegetable),
                     lastBuyVegetableByAdsTimeKey, vegetableAdsValueKey},
        .acceleration = {vegetableCountOfBoostingKey, vegetableBoosterTimeKey, vegetableTimeForAnimKey},
        .forcedTap = {vegetableForcedTapCountOfBoostingKey, vegetableForcedTapBoosterTimeKey,
                      vegetableForcedTapTimeForAnimKey},
        .files = {vegetableProgressKey, backupVegetableFileName, Load<LoadVegetableProgress, LoadVegetableBackup>,
                  Save<ToVegetableSaver, SaveVegetableProgress, SaveVegetableProgressBackup>},
        .board = {.kind = BoardKind::Timed,
                  .rows = kVegetableRows,
                  .pots = kThreePots,
                  .firstItems = kVegetableFirstItems,
                  .tutorialBed = 7,
                  .tutorialTarget = 4,
                  .firstPayout = 2,
                  .binPrices = EventKind::Cactus,
                  .potsUnlockInTutorial = true,
                  .restoredItemsGrow = true},
    },
}};

}  // namespace

// The entry lives as long as the program, so callers may keep the reference or its address.
const EventRules& RulesOf(EventKind kind) { return kRules[static_cast<int>(kind)]; }

// For Cactus, the part "bed" loads "events/cactus_bed".
Sprite EventRules::Picture(std::string_view part) const { return LoadSprite(fmt::format("{}_{}", art, part)); }

BoardState EventRules::NewBoard() const {
  // The rows are added up to get the number of beds, 4 + 4 + 4 = 12 for Cactus. The round brackets
  // ask the vector for that many default beds.
  BoardState state{std::vector<BedState>(std::reduce(board.rows.begin(), board.rows.end()))};
  // The index is not checked, so firstItems must stay below the sum of the rows.
  for (const int bed : board.firstItems) state.beds[bed].level = 1;
  // Appended in the order of board.pots, so that a pot's state and its lock share an index;
  // kThreePots gives open, shut, shut.
  for (const PotLockKind lock : board.pots) state.pots.push_back({.open = lock == PotLockKind::None});
  return state;
}

}  // namespace pg::CommonEventLogic
