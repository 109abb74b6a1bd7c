/*
 * Builds the list of saved games from which a random player can begin. Each start pairs a name
 * with a function that writes the save later, when it is handed a session and a random source.
 * Apart from the new player's, these functions first lay down an ordinary garden through
 * WriteGarden() and then may edit keys or copy files over it, so that order matters. Random
 * choices are made at writing time, so one start can yield many different saves.
 */
#include "soak/starts.h"

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "event_variants/event_rules.h"
#include "playtest/garden_setup.h"

namespace pg::soak {
namespace {

using namespace CommonEventLogic;
using namespace ConstantsValues;

constexpr int kSampleLevel = 24;

void Edit(Session& session, const std::function<void()>& change) {
  session.WithPreferences([&](Preferences&) { change(); });
}

/// Two merges from the next level, and anything from penniless to rich.
void WriteGarden(Session& session, Random& random, int level, int crystals) {
  // Level 1 has nothing below it, so there the lower items are of level 1 as well.
  const int lower = std::max(1, level - 1);
  // The random base is raised to the level, so wealth spreads widely: at level 24 it runs from 1
  // coin to about 6e16.
  SetUpGarden(session, {.level = level,
                        .coins = std::pow(random.Float(1, 5), level),
                        .crystals = crystals,
                        .beds = {level, lower, lower, Box(lower)},
                        .pots = {level}});
}

int SomeCrystals(Random& random) { return random.Pick(std::array{0, 30, 500, 100'000}); }

void WriteEarlyGarden(Session& session, Random& random) {
  const int level = random.Int(2, 8);
  WriteGarden(session, random, level, SomeCrystals(random));
  const std::pair<const char*, int> kLessonLevels[] = {{spinWOFTutKey, 3},         {openAccelerationTutKey, 4},
                                                       {tryAccelerationTutKey, 4}, {claimQuestsTutKey, 5},
                                                       {openRewindTutKey, 7},      {tryRewindTutKey, 7}};
  Edit(session, [&] {
    for (const auto& [key, taughtAt] : kLessonLevels) {
      // Lessons taught at or above the level lose their key: at level 5 the keys for 5 and 7 go,
      // those for 3 and 4 stay.
      if (taughtAt >= level) Saver::DeleteKey(key);
    }
  });
}

Start Sample(std::string age) {
  return {age + " records", [age](Session& session, Random& random) {
            namespace fs = std::filesystem;
            const fs::path samples = fs::path(ProgramFolder()) / "test_data" / "records" / age;
            const PlatformOptions& platform = session.options().platform;
            WriteGarden(session, random, kSampleLevel, SomeCrystals(random));
            for (const fs::path& file : fs::directory_iterator(samples)) {
              const fs::path& folder = file.filename() == "cloud-record" ? platform.cloudFolder : platform.dataFolder;
              // Files of the sample replace those of the same name that the garden has just
              // written; the garden's others stay. Copying to a folder keeps the file's name.
              fs::copy(file, folder, fs::copy_options::overwrite_existing);
            }
          }};
}

/// The event's week has begun, or its wait is just over.
Start OpenEvent(EventKind kind) {
  const EventRules& rules = RulesOf(kind);
  const auto write = [&rules](Session& session, Random& random) {
    WriteGarden(session, random, random.Int(8, 20), SomeCrystals(random));
    Edit(session, [&] {
      const auto daysAgo = [](double days) { return DateTime::Now() - TimeSpan::FromDays(days); };
      Saver::SetOfflineIncomeData(rules.schedule.startTimer, daysAgo(9));
      if (rules.kind != EventKind::Fruit) {
        Saver::SetOfflineIncomeData(firstOpenGameDayForFruitsKey, daysAgo(30));
        Saver::SetOfflineIncomeData(finishFruitEventDateKey, daysAgo(20));
      }
      // Leaves 30 % of the saves with a finished event and no entry. Of the rest, 30 % stop after
      // the entry, so about 49 % get a board.
      if (random.Chance(0.3f)) return Saver::SetOfflineIncomeData(rules.schedule.finishDate, daysAgo(20));
      Saver::SetOfflineIncomeData(rules.schedule.firstEntry, daysAgo(random.Float(0, 6)));
      Saver::SetData(rules.schedule.eventCount, 1);
      if (random.Chance(0.3f)) return;
      const int level = random.Int(2, Limits::kEventLevels + 1);
      BoardState board = rules.NewBoard();
      // The level is at least 2, so level - 1 stays distinct from the 0.
      for (BedState& bed : board.beds) bed.level = random.Pick(std::array{0, level - 1, level});
      rules.files.save(board, /*toBackup=*/false);
      Saver::SetFlag(rules.progress.tutorialCompleted);
      Saver::SetData(rules.progress.topLevel, level);
      Saver::SetDouble(rules.progress.balance, std::pow(10, random.Float(2, 16)));
    });
  };
  return {fmt::format("{} event", rules.name), write, {"eventsBtn", std::string(rules.name)}};
}

void WriteDelivery(Session& session, Random& random) {
  WriteGarden(session, random, random.Int(20, 40), SomeCrystals(random));
  const int won = random.Chance(0.3f) ? 0 : random.Int(1, Limits::kDeliveryLevels + 1);
  DeliveryLevel record;
  for (int i = 0; i < Limits::kDeliveryLevels; ++i) {
    // With won at 2, levels 0 to 2 are open, 0 and 1 are completed with stars, and 2 is the one to
    // play next.
    record.openLevels.push_back(i <= won);
    record.completedLevels.push_back(i < won);
    record.stars.push_back(i < won ? random.Int(1, Limits::kDeliveryStars + 1) : 0);
  }
  Edit(session, [&] {
    SaveLoadManager::SaveDeliveryProgressData(record);
    Saver::SetData(totalDollarValueKey, SomeCrystals(random));
    if (won > 0) Saver::SetFlag(firstDeliveryTutKey);
  });
}

std::vector<Start> MakeStarts() {
  const auto garden = [](int lowest, int highest, std::optional<int> crystals = {}) {
    return [=](Session& session, Random& random) {
      const int level = random.Int(lowest, highest + 1);
      // SomeCrystals() runs even when crystals are given, so a random number is drawn either way.
      WriteGarden(session, random, level, crystals.value_or(SomeCrystals(random)));
    };
  };
  std::vector<Start> starts{
      {"new player", [](Session&, Random&) {}},
      {"early garden", WriteEarlyGarden},
      {"any garden", garden(8, Limits::kFlowerLevels)},
      {"last levels", garden(Limits::kFlowerLevels - 1, Limits::kFlowerLevels)},
      {"rich in crystals", garden(8, 120, std::numeric_limits<int>::max() - 50)},
      Sample("current"),
      Sample("older"),
  };
  for (const EventKind kind : kEventCycle) starts.push_back(OpenEvent(kind));
  // Added twice, so an even pick from the list meets it twice as often as a start that is listed
  // once.
  starts.insert(starts.end(), 2, {"delivery", WriteDelivery, {"eventsBtn", "DeliveryTile", "playBtn"}});
  return starts;
}

}  // namespace

const std::vector<Start>& Starts() {
  // Built on the first call and kept until the program ends, so references to its starts stay
  // valid.
  static const std::vector<Start> starts = MakeStarts();
  return starts;
}

}  // namespace pg::soak
