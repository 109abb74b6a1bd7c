/*
 * Checks what happens when the garden reaches a new level: the window and its payments, the cut
 * scene, the objects prepared for the next level-up, the progress bar and the choice of dropped
 * flowers. Most tests start a garden with two equal flowers, drag one onto the other and look at
 * the scene once the window is up or closed again. Expected amounts come from FlowerStats, whose
 * tables are indexed by level minus one.
 */
#include "frame/asset_loader_system.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/game_events.h"
#include "garden/garden_fixture.h"
#include "progression/level/level_player_system.h"

namespace pg {
namespace {

/// The first object of the name at any depth, hidden or not.
const Object* Named(const Object& top, std::string_view name) {
  if (top.name == name) return &top;
  for (const Object* child : top.children()) {
    if (const Object* found = Named(*child, name)) return found;
  }
  return nullptr;
}

class LevelTest : public GardenTest {
 protected:
  // Two flowers one level lower merge into the wanted one. The garden starts with one coin and one
  // crystal, which is why the expected totals begin at 1.
  void MergeUpTo(int level) {
    Start({.level = level - 1, .coins = 1, .crystals = 1, .beds = {level - 1, level - 1}});
    Do("drag beds/0 beds/1\nuntil NewLevelWindow/okBtn\nwait 0.7");
  }

  std::string Gains() const {
    std::string names;
    for (const std::string name : {"merge", "income", "badge", "mechanic"}) {
      // The names come in the fixed order of the list, each followed by a blank, so the expected
      // strings end in one too.
      if (session.Find(name + "Panel")) names += name + ' ';
    }
    return names;
  }
};

TEST_F(LevelTest, EachLevelPaysAndShowsWhatItBrings) {
  const struct {
    int level;
    int coinFactor;
    int crystals;
    const char* gains;
  } cases[] = {
      {2, 5, 0, "merge income mechanic "},
      {4, 0, 5, "merge mechanic "},
      {5, 2, 0, "merge badge mechanic "},
      {6, 2, 0, "merge "},
      {7, 2, 0, "mechanic "},
      {48, 0, 5, ""},
      {49, 1, 0, ""},
      {52, 1, 0, ""},
      {53, 0, 7, ""},
      {160, 1, 0, ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    MergeUpTo(each.level);
    EXPECT_EQ(Gains(), each.gains);
    EXPECT_EQ(session.Find("stone5") != nullptr, each.level > 48);
    Do("back\nwait 1.5\nexpect no NewLevelWindow");
    // Level 2 thus pays five times entry 1 of the table on top of the first coin, while level 4
    // pays no coins and brings the crystals to 6.
    EXPECT_EQ(Coins(), 1 + each.coinFactor * FlowerStats().maxOfflineIncome[each.level - 1]);
    EXPECT_EQ(session.TextOf("crystalCounter"), std::to_string(1 + each.crystals));
    EXPECT_EQ(session.Find("resetIcon") != nullptr, each.level == 160);
  }
}

TEST_F(LevelTest, OnlyTheWindowOfLevel20AnnouncesTheDeliveryMode) {
  for (const int level : {20, 21}) {
    MergeUpTo(level);
    Owner listener;
    int announced = 0;
    // Connected only after the merge, so that just the announcements caused by the tap are
    // counted.
    GameEvents::OpenDeliveryGame.Connect(&listener, [&] { ++announced; });
    session.Tap("NewLevelWindow/okBtn");
    EXPECT_EQ(announced, level == 20);
  }
}

TEST_F(LevelTest, AfterAResetEverythingIsOpenAndNothingIsNew) {
  Prepare({.level = 4, .beds = {4, 4, 0, 0, 0, 0}, .pots = {1}});
  Do("set resetCountValue int 1\nstart\nexpect no rewindTimeBtnLock\nexpect key bagesCount 10\ndrag beds/0 "
     "beds/1\nuntil NewLevelWindow/okBtn");
  // The same step to level 5 shows merge, badge and mechanic in a garden that was never reset.
  EXPECT_EQ(Gains(), "");
  EXPECT_EQ(session.Find("currentBadge")->Get<Image>()->sprite, LoadSprite("garden/badge_10"));
}

TEST_F(LevelTest, AFlowerThatLoadsTooLateForTheCutSceneNeverAppears) {
  Start({.level = 5});
  Assets::Get().latency = 3;
  // Dropping the loaded flowers once the latency is raised forces the scene to load its flower
  // again, too late to show it.
  AssetLoaderSystem::instance->CleanAllFlowers();
  LevelController::InvokeChangeHighestLevel(6);
  session.Wait(7);
  EXPECT_THAT(session.Find("windows")->Find("MergeScene/firstFlowerPlace")->children(), testing::IsEmpty());
}

TEST_F(LevelTest, TheNextLevelUpIsMadeAheadAndTheLastMakesNone) {
  const auto upcoming = [this] {
    std::vector<Sprite> flowers;
    for (const Object* flower : session.Find("windows")->Find("MergeScene/upcoming")->children()) {
      flowers.push_back(flower->Get<Image>()->sprite);
    }
    return flowers;
  };
  const auto flower = FlowersPrefabAndSprites::FlowerSprite;
  for (const int level : {7, 159}) {
    SCOPED_TRACE(level);
    Start({.level = level, .beds = {level, level}});
    EXPECT_THAT(upcoming(), testing::ElementsAre(flower(level), flower(level + 1)));
    Do("drag beds/0 beds/1\nuntil NewLevelWindow/okBtn\nwait 0.7\nback\nwait 1.5");
    const Object& window = *session.Find("windows")->Find("NewLevelWindow");
    if (level + 1 < Limits::kFlowerLevels) {
      EXPECT_THAT(upcoming(), testing::ElementsAre(flower(level + 1), flower(level + 2)));
      // The closed window is already filled in for the level after: from 7 the garden has reached
      // 8, and the text reads 9.
      EXPECT_EQ(Named(window, "levelEarnedText")->Get<Label>()->text, std::to_string(level + 2));
      EXPECT_EQ(Named(window, "flowerIcon")->Get<Image>()->sprite, flower(level + 2));
    } else {
      EXPECT_THAT(upcoming(), testing::IsEmpty());
      // A new garden's first level-up is made ahead too.
      LevelController::instance->ResetData(1);
      EXPECT_THAT(upcoming(), testing::ElementsAre(flower(1), flower(2)));
    }
  }
}

TEST_F(LevelTest, TheBarCountsFlowersButNotBoxes) {
  Start({.level = 5, .beds = {3, Box(4), Box(4)}, .pots = {5}});
  // A flower of level n weighs 2^(n-1), and level 6 needs 32. The bed gives 4 and the pot 16,
  // hence 20; the boxes add nothing until opened.
  EXPECT_EQ(LevelPlayerSystem::instance->progress(), 20 / 32.0f);
  session.Tap("beds/1");
  EXPECT_EQ(LevelPlayerSystem::instance->progress(), 28 / 32.0f);
  session.Tap("beds/2");
  // The second box brings the sum to 36 of 32, but the bar is held at 0.99 until a merge really
  // reaches the level.
  EXPECT_EQ(LevelPlayerSystem::instance->progress(), 0.99f);
}

TEST_F(LevelTest, TheFractionOfTheDropLevelIsTheChanceOfTheNextLevel) {
  Start({.level = 14});
  double sum = 0;
  for (int i = 0; i < 4000; ++i) sum += LevelController::CountAndChooseLevel();
  // A table value of 5.3 would mean level 5 in 70% of the draws and 6 in the rest, so the average
  // approaches the value itself. The spread of such an average over 4000 draws is below 0.008,
  // well inside the tolerance.
  EXPECT_NEAR(sum / 4000, FlowerStats().levelsOfDroppedFlower[13], 0.03);
}

}  // namespace
}  // namespace pg
