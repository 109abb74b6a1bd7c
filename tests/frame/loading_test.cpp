/*
 * Tests what must be ready before a scene is shown. The cache tests follow templates as they are
 * loaded, shared and released by slot; the switch tests follow a request through its task, the
 * loading canvas and the release callback. The last test launches a whole session and holds back
 * the remote configuration to see that the garden waits for it.
 */
#include <gmock/gmock.h>

#include "core/tables/stats_game_data.h"
#include "frame/asset_loader_system.h"
#include "frame/frame_fixture.h"
#include "frame/loading/load_scene_system.h"
#include "platform/services/outside_services.h"
#include "playtest/session.h"

namespace pg {

namespace {

class AssetCacheTest : public FrameFixture {
 protected:
  int Filled(ItemKind kind) {
    return static_cast<int>(std::ranges::count_if(cache.Slots(kind), [](const auto& slot) { return slot != nullptr; }));
  }

  AssetLoaderSystem& cache = AddPersistent<AssetLoaderSystem>("cache");
};

TEST_F(AssetCacheTest, FlowersAreLoadedByLevelAndGivenBack) {
  EXPECT_TRUE(cache.LoadFlowers(-1).done());
  // Slots count from 0 and levels from 1, so index 4 is level 5. It is asked for before any load
  // of that index and stays pending until the engine runs.
  const auto fifth = cache.GetFlower(4);
  // Index 2 comes twice in a row, while its first load is still pending; after the clean-up
  // Flower3 must have no reference left.
  for (const int index : {0, 1, 2, 2, 159}) cache.LoadFlowers(index);
  EXPECT_FALSE(fifth.done());
  engine->Run(0.2);
  EXPECT_EQ(fifth.result(), cache.flowers[4]);
  EXPECT_EQ(fifth.result()->sprite, ItemSprite(ItemKind::Flower, 5));
  EXPECT_TRUE(cache.LoadFlowers(4).done());

  cache.CleanFlowersForReset();
  EXPECT_EQ(Filled(ItemKind::Flower), 2);
  EXPECT_EQ(Assets::Get().ReferenceCount("Flower2"), 1);
  EXPECT_EQ(Assets::Get().ReferenceCount("Flower3"), 0);
}

TEST_F(AssetCacheTest, AMissingTemplateDoesNotFailItsBatch) {
  // An empty template for slot 6: the batch still completes, with one log line and 19 of 20 slots
  // filled.
  Assets::Get().Register("Cactus7", {});
  const LogCapture log;
  const Task<> cactuses = cache.LoadCactuses();
  cache.LoadFruits();
  engine->Run(0.2);
  EXPECT_TRUE(cactuses.done() && !cactuses.failed());
  EXPECT_EQ(cache.cactus[6], nullptr);
  EXPECT_EQ(Filled(ItemKind::Cactus), 19);
  EXPECT_EQ(log.Count("cactus"), 1);
  EXPECT_TRUE(cache.LoadFruits().done());

  cache.CleanAllFruits();
  EXPECT_EQ(Filled(ItemKind::Fruit), 0);
  EXPECT_EQ(Filled(ItemKind::Cactus), 19);
}

class SceneSwitchTest : public FrameFixture {
 protected:
  SceneSwitchTest() {
    for (const char* name : {"Here", "There", "Elsewhere"}) Scenes::Get().Register(name, [](Object&) {});
    Scenes::Get().LoadNow("Here");
  }

  std::function<void()> Release() {
    // Records the scene's name only if the canvas is already gone, so one entry proves both the
    // moment of the release and the scene it came in.
    return [this] { releases.push_back(switcher.CheckActiveLoadingScreen() ? "covered" : Scenes::Get().activeName()); };
  }

  LoadSceneSystem& switcher = AddPersistent<LoadSceneSystem>("switcher");
  TaskSource<> assets;
  std::vector<std::string> releases;
};

TEST_F(SceneSwitchTest, WaitsForTheTaskThenTheCanvasThenReleases) {
  // Game time stands still, so the switch has to run on unscaled time.
  Time::SetScale(0);
  switcher.LoadingScene("There", assets.task(), Release());
  // Asked for while the first switch is under way, this one is dropped: neither its scene nor its
  // release turns up at the end.
  switcher.LoadingScene("Elsewhere", {}, Release());
  engine->Run(2);
  assets.Complete();
  // The scene changes between 0.7 and 1 second after the assets complete; until then the canvas
  // covers the old one.
  engine->Run(0.7);
  EXPECT_EQ(Scenes::Get().activeName(), "Here");
  EXPECT_TRUE(switcher.CheckActiveLoadingScreen());
  engine->Run(0.3);
  EXPECT_THAT(releases, testing::ElementsAre("There"));
}

TEST_F(SceneSwitchTest, AFailedTaskLeavesTheSceneAsItWas) {
  switcher.LoadingScene("There", assets.task(), Release());
  assets.Fail();
  engine->Run(2);
  EXPECT_FALSE(switcher.CheckActiveLoadingScreen());
  EXPECT_EQ(Scenes::Get().activeName(), "Here");
  EXPECT_THAT(releases, testing::IsEmpty());

  // A failure must leave the switcher free to take the next request.
  switcher.LoadingScene("Elsewhere");
  engine->Run(1);
  EXPECT_EQ(Scenes::Get().activeName(), "Elsewhere");
}

TEST_F(SceneSwitchTest, AnEntryThatASceneTurnsAwayGoesOnUnseen) {
  struct Watch : Component {
    explicit Watch(std::function<void()> each) : eachFrame(std::move(each)) {}
    void Update() override { eachFrame(); }
    std::function<void()> eachFrame;
  };
  std::vector<bool> seenCovered;
  Scenes::Get().Register("Closed", [&](Object& scene) {
    // Called while the scene is still being built, so the redirect happens inside the running
    // switch.
    switcher.Redirect("Elsewhere");
    scene.Add<Watch>([&] { seenCovered.push_back(switcher.CheckActiveLoadingScreen()); });
  });
  switcher.LoadingScene("Closed", {}, Release());
  engine->Run(2);
  EXPECT_EQ(Scenes::Get().activeName(), "Elsewhere");
  // Each alone would pass on an empty list, so the check for entries proves that the closed scene
  // did run frames.
  EXPECT_THAT(seenCovered, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true)));
  EXPECT_THAT(releases, testing::ElementsAre("Elsewhere"));

  // With no switch under way, a redirect makes a switch of its own.
  switcher.Redirect("There");
  engine->Run(2);
  EXPECT_EQ(Scenes::Get().activeName(), "There");
}

TEST(StartUpTest, TheGardenWaitsForItsBalanceTable) {
  struct SlowConfig : RemoteConfigService {
    void SetDefaults(Values, std::function<void()> done) override { done(); }
    // Keeps the callback instead of calling it, so the test decides when the fetch ends.
    void FetchAndActivate(std::function<void(Completion)> done) override { answer = std::move(done); }
    FetchStatus LastFetchStatus() const override { return FetchStatus::Success; }
    std::string GetString(const std::string&) const override { return {}; }
    bool IsRemote(const std::string&) const override { return false; }
    std::function<void(Completion)> answer;
  };
  Session session;
  // The provider has to be replaced before Launch, which starts the services.
  session.outside().replaceProviders = [](OutsideServices& all) { all.remoteConfig = std::make_unique<SlowConfig>(); };
  session.Launch();
  session.Wait(2);
  EXPECT_EQ(Scenes::Get().activeName(), "Preload");

  // Even a faulted answer ends the wait, and the flower table is there although this configuration
  // has no remote values.
  static_cast<SlowConfig&>(*OutsideServices::Get().remoteConfig).answer(Completion::Faulted);
  session.Until("GameScene", 1);
  EXPECT_TRUE(StatsGameData::instance->HasFlowerStats());
}

}  // namespace

}  // namespace pg
