/*
 * Drags flowers about as a finger would and checks what each drop does to beds, pots, level, coins
 * and cached pictures. Most tests start a garden, run a drag through the script or the session,
 * and read the slots again. Several raise the loading latency or make a load fail, because a merge
 * needs the picture of the next level and the board must stay consistent until it arrives. The
 * rest cover what surrounds a merge: pictures made ahead, released pictures, the rewind button and
 * the sell hint.
 */
#include "frame/asset_loader_system.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/garden_fixture.h"
#include "garden/hints/delete_tutorial_controller.h"
#include "garden/selling/delete_flower_system.h"

namespace pg {
namespace {

using testing::ElementsAre;
using MergeTest = GardenTest;

TEST_F(MergeTest, ADropMovesMergesOrSendsBackAndIsSaved) {
  const Levels beds{4, 4, 5, Box(4), 0, 160, 160}, pots{4, 0, 5};
  // Cases that expect the starting beds and pots are drops that must be sent back. Twins merge
  // when the one from the pot is dropped on the one in the bed, as with the 5s that become 6. The
  // other way round they do not: beds/0 and pots/0 both hold 4 and stay apart. Two flowers of
  // level 160 do not merge either.
  const struct {
    const char* script;
    Levels beds;
    Levels pots;
  } cases[] = {
      {"drag beds/0 beds/1", {0, 5, 5, Box(4), 0, 160, 160}, pots},
      {"drag pots/2 beds/2", {4, 4, 6, Box(4), 0, 160, 160}, {4}},
      {"drag beds/2 pots/1", {4, 4, 0, Box(4), 0, 160, 160}, {4, 5, 5}},
      {"drag pots/0 beds/4", {4, 4, 5, Box(4), 4, 160, 160}, {0, 0, 5}},
      {"drag beds/0 beds/2", beds, pots},
      {"drag beds/0 beds/3", beds, pots},
      {"drag beds/0 pots/0", beds, pots},
      {"drag beds/0 beds/16", beds, pots},
      {"drag beds/0 pots/8", beds, pots},
      {"drag beds/0 540,200", beds, pots},
      {"drag beds/5 beds/6\nexpect toasts/0", beds, pots},
      {"fingers 2\ndrag beds/0 beds/1", beds, pots},
      // Too quick for the sell zone to appear.
      {"drag beds/0 quickBuyBtn", beds, pots},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.script);
    Start({.level = 160, .beds = beds, .pots = pots});
    Do(each.script);
    session.Wait(0.1);
    for (const auto* flower : Scenes::Get().active()->GetAllInChildren<FlowerController>()) {
      // A position of zero means that the flower rests in its slot again and was not left where
      // the finger let go.
      EXPECT_EQ(flower->object().position, Vec2());
    }
    // The comparison comes after a restart, so it reads what the drop saved.
    session.Restart();
    EXPECT_EQ(Beds(), each.beds);
    EXPECT_EQ(Pots(), each.pots);
  }
}

TEST_F(MergeTest, ADropAnywhereOnATwinsBedMergesThereAndNotWithATwinInTheRowBehind) {
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    Start({.level = 9, .beds = {4, 4, 0, 0, 4, 0, 0, 4}});
    // Half a slot less 30 on each axis, so every corner of the drop lies just inside bed 4. A
    // merge with the twins in beds 0 or 1 would show as a 5 there.
    const Vec2 reach = kSlotSize / 2 - Vec2::All(30);
    // A flower is dropped by the point at which it is held here.
    const Vec2 grip = session.Find("beds/7/parentForFlowers")->CanvasPosition() + Vec2{0, -45};
    session.Drag(grip, session.Find("beds/4")->CanvasBounds().center() + reach * corner, 0.5);
    session.Wait(0.1);
    EXPECT_THAT(Beds(), ElementsAre(4, 4, 0, 0, 5));
  }
}

TEST_F(MergeTest, TheFlowerOfEachNextMergeAndTheBurstAreMadeAhead) {
  const auto ahead = [] {
    std::vector<std::pair<Sprite, float>> flowers;
    const Object* made = FindInScene<FlowersPrefabAndSprites>()->object().Find("mergesAhead");
    if (!made) {
      // An ASSERT cannot be used in a function that returns a value, so the failure is added by
      // hand and an empty list returned.
      ADD_FAILURE() << "Nothing is made ahead";
      return flowers;
    }
    EXPECT_FALSE(made->active());
    EXPECT_TRUE(made->Find("mergeBurst") && made->Find("mergeBurst")->Get<ParticleSystem>());
    for (const Object* flower : made->children()) {
      // Children without an image are passed over, which keeps the list to flowers.
      if (const Image* picture = flower->Get<Image>()) flowers.emplace_back(picture->sprite, flower->size().x);
    }
    return flowers;
  };
  const auto flower = [](int level) {
    return std::pair{FlowersPrefabAndSprites::FlowerSprite(level), FlowerController::PlantSize(level)};
  };
  // Every flower on the board, boxed ones included, needs the next level ready: 5 gives 6, 9 gives
  // 10, the boxed 11 gives 12 and 12 gives 13. Level 7 is needed only after the two 5s have become
  // a 6.
  Start({.level = 12, .beds = {5, 5, 9, Box(11)}, .pots = {12, 160}});
  EXPECT_THAT(ahead(), testing::IsSupersetOf({flower(6), flower(10), flower(12), flower(13)}));
  EXPECT_THAT(ahead(), testing::Not(testing::Contains(flower(7))));
  Do("drag beds/0 beds/1");
  session.Wait(0.1);
  EXPECT_THAT(ahead(), testing::Contains(flower(7)));
}

TEST_F(MergeTest, TheRewindButtonIsGreyWhileThePotsAreEmpty) {
  const auto usable = [this] { return session.Find("rewindTimeBtn")->Get<Touchable>()->interactable; };
  Start({.level = 9, .beds = {4, 4, 2}});
  EXPECT_FALSE(usable());
  Assets::Get().latency = 0.5;
  // The scripts run in one garden, each on what the last one left: a 4 goes into the pot, leaves
  // it to merge, then the 2 goes in and is sold.
  for (const auto& [script, expected] : {std::pair{"drag beds/0 pots/0", true},
                                         {"drag pots/0 beds/1\nwait 1", false},
                                         {"drag beds/2 pots/0", true},
                                         {"drag pots/0 quickBuyBtn 0.5", false}}) {
    Do(script);
    EXPECT_EQ(usable(), expected) << script;
  }
}

TEST_F(MergeTest, FlowersThatWaitForTheirPictureTakeNoInput) {
  Start({.level = 9, .beds = {4, 4, 4}});
  Assets::Get().latency = 2;
  Do("drag beds/0 beds/1\ndrag beds/2 beds/1");
  // Tries to drag the flower that is still loading to the sell zone. Coins staying at 0 show that
  // it was not sold.
  session.Drag(session.Find("beds/1")->CanvasBounds().center(), session.Find("quickBuyBtn")->CanvasPosition(), 0.5);
  session.Wait(2);
  EXPECT_THAT(Beds(), ElementsAre(0, 5, 4));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(MergeTest, AFailedLoadSendsTheDraggedFlowerBack) {
  Start({.level = 4, .beds = {4, 4}});
  // An empty entry makes the load of level 5 fail. That both 4s can then be dragged into pots
  // shows that neither was lost or left blocked.
  Assets::Get().Register("Flower5", {});
  Do("drag beds/0 beds/1\nwait 0.2\ndrag beds/0 pots/0\ndrag beds/1 pots/1");
  EXPECT_THAT(Pots(), ElementsAre(4, 4));
  EXPECT_EQ(LevelController::HighestFlowerLevel(), 4);
}

TEST_F(MergeTest, LosingTheFocusEndsADragWithoutADrop) {
  Start({.level = 4, .beds = {2, 2}});
  Input::Get().FingerDown(0, session.Find("beds/0")->CanvasBounds().center());
  // The finger is over the twin and is never lifted, so a pause that counted as a drop would merge
  // the two.
  Input::Get().FingerMove(0, session.Find("beds/1")->CanvasBounds().center());
  Do("wait 0.5\nexpect deleteBtn\npause\nresume\nexpect quickBuyBtn");
  EXPECT_THAT(Beds(), ElementsAre(2, 2));
}

TEST_F(MergeTest, TheAccelerationStepHoldsTheBoard) {
  Prepare({.level = 4, .coins = 1e6, .beds = {2, 2, Box(1)}});
  // Each line tries another way to change the board or open a window while the step is showing.
  Do("delete openAccelerationTutotial\nstart\nexpect openAccelerationTutorial\ndrag beds/0 beds/1\ntap beds/2\ntap "
     "quickBuyBtn\n"
     "tap marketBtn\ntap levelBtn\ntap beds/9\nback");
  EXPECT_THAT(Beds(), ElementsAre(2, 2, Box(1)));
  EXPECT_TRUE(std::ranges::none_of(session.Find("windows")->children(), &Object::active));
}

TEST_F(MergeTest, LowLevelsThatNoSlotHoldsAreReleased) {
  session.options().step = 0.25f;
  Start({.level = 25, .beds = {Box(3)}, .pots = {5}});
  AssetLoaderSystem& cache = *AssetLoaderSystem::instance;
  // Loads levels 1 to 9, whose indexes are 0 to 8. Level 3 is held by a box and level 5 by a pot,
  // so both must survive, as do 8 and 9, while the other five go.
  for (int index = 0; index < 9; ++index) cache.LoadFlowers(index);
  session.Wait(121);
  Levels loaded;
  for (int level = 1; level <= 9; ++level) {
    if (cache.flowers[level - 1]) loaded.push_back(level);
  }
  EXPECT_THAT(loaded, ElementsAre(3, 5, 8, 9));
}

// A hint is due when nothing can be merged or opened. It stays away when the 8 has a twin in a
// pot, when a bed holds a box, or when the pots are empty.
TEST_F(MergeTest, TheSellHintPointsAtTheLowestFlowerOfAStuckGarden) {
  const struct {
    GardenSetup setup;
    const char* slot;
  } cases[] = {
      {{.level = 2, .beds = {5, 3, 8}, .pots = {4}}, "beds/1"},
      {{.level = 2, .beds = {4, 6, 8}, .pots = {5, 3}}, "pots/1"},
      {{.level = 1, .beds = {2, 1}}, "beds/1"},
      {{.level = 2, .beds = {5, 3, 8}, .pots = {8}}, nullptr},
      {{.level = 2, .beds = {5, 3, Box(8)}, .pots = {4}}, nullptr},
      {{.level = 2, .beds = {5, 3, 8}}, nullptr},
  };
  for (const auto& each : cases) {
    Start(each.setup);
    session.Wait(3.2);
    const FlowerStorage* target = DeleteTutorialController::instance->target();
    // Objects are compared by address, so a case without a target compares null with null.
    EXPECT_EQ(target ? &target->object() : nullptr, each.slot ? session.Find(each.slot) : nullptr);
    EXPECT_EQ(session.Find("sellHint") != nullptr, each.slot != nullptr);
  }
}

}  // namespace
}  // namespace pg
