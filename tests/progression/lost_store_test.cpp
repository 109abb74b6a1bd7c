/*
 * Deletes the preferences while the garden's record files stay, and checks what the next start
 * rebuilds from them: the highest level and the tutorials that must have been done. Coins and
 * crystals cannot be recovered, which the log has to say once. A store that still holds a level,
 * or a game without a garden, must not set off this recovery.
 */
#include "engine/log.h"
#include "garden/garden_fixture.h"

namespace pg {
namespace {

using namespace ConstantsValues;

// The order matters here and in the list below: a case gives a count, and exactly that many keys
// from the front must exist.
constexpr const char* kGardenLessons[] = {
    mergeTutKey,           earnTutKey,        buyFlowerTutKey,  openBoxesTutKey, spinWOFTutKey, openAccelerationTutKey,
    tryAccelerationTutKey, claimQuestsTutKey, openRewindTutKey, tryRewindTutKey};
constexpr const char* kDeliveryLessons[] = {firstDeliveryTutKey,       inventoryDeliveryTutKey, paintDeliveryTutKey,
                                            wateringCanDeliveryTutKey, rakeDeliveryTutKey,      sprayDeliveryTutKey};

void SaveReachedLevel(int level) {
  AchievementDictionary goals;
  goals["level" + std::to_string(level)] = {
      .description = "ach_get_level_text", .completed = true, .maxAchValue = level, .achReward = 1};
  SaveLoadManager::SaveAchievementDictionary(goals);
}

void SaveWonDeliveryLevels(int count) {
  DeliveryLevel progress{std::vector<bool>(Limits::kDeliveryLevels), std::vector<bool>(Limits::kDeliveryLevels),
                         std::vector<int>(Limits::kDeliveryLevels)};
  // One more level is opened than won, so 5 wins open six levels. The count must stay below
  // kDeliveryLevels, or this would write past the end.
  for (int i = 0; i <= count; ++i) progress.openLevels[i] = true;
  for (int i = 0; i < count; ++i) progress.completedLevels[i] = true;
  SaveLoadManager::SaveDeliveryProgressData(progress);
}

class LostStoreTest : public GardenTest {};

TEST_F(LostStoreTest, TheRecordsGiveTheLevelAndTheTutorialsDone) {
  const struct {
    const char* what;
    GardenSetup garden;
    std::function<void()> records;
    int level;
    /// How many of the lessons in order are done.
    int gardenLessons;
    int deliveryLessons;
  } cases[] = {
      {"a grown board", {.level = 12, .beds = {12, 11}}, [] {}, 12, 10, 0},
      {"the reached levels", {.level = 6, .beds = {3, 2}}, [] { SaveReachedLevel(5); }, 5, 7, 0},
      {"a flower in a pot", {.level = 2, .beds = {1}, .pots = {2}}, [] {}, 2, 2, 0},
      {"an empty pot", {.level = 2, .beds = {2}}, [] {}, 2, 1, 0},
      {"the delivery levels won", {.level = 30, .beds = {15}}, [] { SaveWonDeliveryLevels(5); }, 22, 10, 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Prepare(each.garden);
    Stored([&] {
      each.records();
      // Deleted last, so that nothing written by the records can leave a key behind in the store.
      Platform::Get().preferences().DeleteAll();
    });
    const LogCapture log;
    session.Start();
    EXPECT_EQ(log.Count("its coins and crystals are lost"), 1);
    EXPECT_EQ(Saver::GetData(highestFlowerLevelKey), each.level);
    for (int i = 0; i < std::ssize(kGardenLessons); ++i) {
      EXPECT_EQ(Saver::HasKey(kGardenLessons[i]), i < each.gardenLessons) << kGardenLessons[i];
    }
    for (int i = 0; i < std::ssize(kDeliveryLessons); ++i) {
      EXPECT_EQ(Saver::HasKey(kDeliveryLessons[i]), i < each.deliveryLessons) << kDeliveryLessons[i];
    }
    session.Quit();
    // The next case must not find these records, or they could raise its level. Removing a file
    // that was not written does no harm.
    std::filesystem::remove(session.options().platform.dataFolder / "chvmntn.sv");
    std::filesystem::remove(session.options().platform.dataFolder / "dlvprg.sv");
  }
}

TEST_F(LostStoreTest, AStoreThatHoldsALevelOrAGardenThatIsNotThereIsLeftAlone) {
  Prepare({.level = 12, .beds = {30, 30}});
  Stored([] { Saver::DeleteKey(mergeTutKey); });
  session.Start();
  // The beds hold flowers of level 30, yet the stored 12 stands and the deleted lesson stays
  // missing: one surviving level is enough to prevent a rebuild.
  EXPECT_EQ(Saver::GetData(highestFlowerLevelKey), 12);
  EXPECT_FALSE(Saver::HasKey(mergeTutKey));
  session.Quit();

  Session fresh;
  const LogCapture log;
  fresh.Start();
  EXPECT_EQ(log.Count("Start new game!!!!"), 1);
  // An empty store with no garden beside it is a new game, so no loss may be reported.
  EXPECT_EQ(log.Count("coins and crystals"), 0);
}

}  // namespace
}  // namespace pg
