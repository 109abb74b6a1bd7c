#include <set>

#include "engine/desktop/offscreen.h"
#include "services/ads/ad_system.h"
#include "services/ads/house_ads.h"
#include "services/services_fixture.h"

// The font and drawing libraries, which draw the screen on worker threads, lock their own threads in a way that the
// thread sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libfontconfig.so\ncalled_from_lib:libglib-2.0.so\ncalled_from_lib:libgobject-2.0.so\n"
         "called_from_lib:libpango-1.0.so\ncalled_from_lib:libpangoft2-1.0.so\ncalled_from_lib:libpangocairo-1.0.so\n"
         "called_from_lib:libgio-2.0.so\ncalled_from_lib:librsvg-2.so\ncalled_from_lib:libcairo.so\n";
}

namespace pg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down each time the game goes away and comes back, with the rewards paid by then.
class AwayProbe : public Component {
 public:
  AwayProbe(std::vector<std::string>& heard, const int& rewards) : heard_(heard), rewards_(rewards) {}

 protected:
  void OnPause(bool paused) override { heard_.push_back(fmt::format("{} {}", paused ? "pause" : "resume", rewards_)); }

 private:
  std::vector<std::string>& heard_;
  const int& rewards_;
};

class Ads : public ServicesFixture {
 protected:
  Ads() { session.options().step = 0.05f; }

  static AdSystem& ads() { return *AdSystem::instance; }
  void StartAtLevel(int level) {
    Run(fmt::format("set highestFlowerLevel int {}", level));
    Start();
  }
  /// Asks for an interstitial, and closes it if it came.
  bool InterstitialComes() {
    ads().ShowInterstitialAds();
    if (!session.Find("InterstitialAd")) return false;
    Run("tap InterstitialAd/closeBtn\n expect no InterstitialAd");
    return true;
  }
  void ExpectInterstitialAfter(double seconds) {
    session.Wait(seconds - 1);
    EXPECT_FALSE(InterstitialComes());
    session.Wait(1.2);
    EXPECT_TRUE(InterstitialComes());
  }
};

TEST_F(Ads, RewardRunsOnceAndOnlyForAVideoWatchedOut) {
  Start();
  std::vector<int> rewardsAtClose;
  Owner listener;
  ads().RewardedAdClosed.Connect(&listener, [&] { rewardsAtClose.push_back(rewards); });

  Run("tap videoBtn\n wait 4.8\n tap RewardedAd/closeBtn\n wait 6");
  Run("tap videoBtn\n wait 1\n back\n expect no RewardedAd\n wait 6");
  EXPECT_EQ(rewards, 0);
  Run("tap videoBtn\n wait 5.2\n expect no RewardedAd");
  EXPECT_EQ(rewards, 1);
  Run("tap videoBtn\n back\n wait 30");
  EXPECT_THAT(rewardsAtClose, ElementsAre(0, 0, 1, 1));
}

TEST_F(Ads, RewardSurvivesMaintenanceFallingDueAsTheVideoEnds) {
  Start();
  Run("tap videoBtn\n wait 4.9");
  Engine::Get().Step(AdSystem::kMaintenanceSeconds + 1);
  ads().UpdateAd();
  session.Wait(0.2);
  EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, RewardIsDroppedWithItsOwnerAndQuittingUnderAVideoPaysNothing) {
  Start();
  Run("tap videoBtn");
  Destroy(*session.Find("offer"));
  Run("wait 6\n expect no RewardedAd");
  Start();
  Run("tap videoBtn\n wait 2\n quit");
  EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, GameStandsStillAndTakesNoInputBeneathAVideo) {
  Start();
  Time::SetScale(0);  // As in a paused delivery level; the video plays all the same.
  Run("tap videoBtn");
  const double realBefore = Time::realNow();
  Time::SetScale(1);
  const double gameBefore = Time::now();
  session.Wait(4);
  EXPECT_EQ(Time::now(), gameBefore);
  EXPECT_EQ(Time::realNow(), realBefore);
  EXPECT_THROW(Run("tap BannerAd"), PlayError);
  Time::SetScale(0);
  Run("pause\n wait 60\n resume\n expect RewardedAd\n wait 1.2\n tap leaveBtn");
  EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, TheGameIsAwayBeneathEveryFullScreenAdAndAVideosRewardComesAfterItsReturn) {
  StartAtLevel(8);
  std::vector<std::string> heard;
  session.Find("offer")->Add<AwayProbe>(heard, rewards);
  const auto reminders = [] { return OutsideServices::Get().notifications->Scheduled().size(); };

  Run("tap videoBtn\n wait 1");
  EXPECT_THAT(heard, ElementsAre("pause 0"));
  EXPECT_GT(reminders(), 0u) << "planned as for any pause";
  Run("wait 4.5\n expect no RewardedAd");
  EXPECT_THAT(heard, ElementsAre("pause 0", "resume 0"));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(reminders(), 0u);

  // The application's own pause beneath the card is part of the same time away.
  session.Wait(181);
  heard.clear();
  ads().ShowInterstitialAds();
  Run("expect InterstitialAd\n pause\n wait 60\n resume\n wait 1");
  EXPECT_THAT(heard, ElementsAre("pause 1"));
  Run("tap InterstitialAd/closeBtn");
  EXPECT_THAT(heard, ElementsAre("pause 1", "resume 1"));
}

// As on a phone, a card is the whole screen, and the game beneath it is not heard until it closes. The screen is the
// window, whose shape need not be the canvas's with the banner's strip below it: the letterbox around them is covered
// too, and comes back where it was as the card goes, since the game beneath has not moved.
TEST_F(Ads, AFullScreenAdCoversTheWholeWindowAndSilencesTheGame) {
  constexpr std::uint32_t kBareWindow = 0x22331A;
  struct Window {
    int width, height;
    /// Its shape is not the canvas's with the strip, which is 1080 by 2060.
    bool letterboxed;
  };
  const Window windows[] = {{540, 1030, false}, {540, 960, true},  {400, 640, true},
                            {900, 900, true},   {1200, 800, true}, {300, 1000, true}};
  std::vector<std::unique_ptr<Offscreen>> screens;
  for (const Window& window : windows) screens.push_back(std::make_unique<Offscreen>(window.width, window.height));
  // The window's pixels on a grid of rows that takes in its edges.
  using Grid = std::vector<std::vector<std::uint32_t>>;
  const auto pixels = [&](std::size_t at) {
    Offscreen& screen = *screens[at];
    screen.Draw();
    const auto lines = [](int length) {
      std::vector<int> lines;
      for (int line = 0; line < length - 1; line += 10) lines.push_back(line);
      lines.push_back(length - 1);
      return lines;
    };
    Grid grid;
    for (const int y : lines(windows[at].height)) {
      grid.emplace_back();
      for (const int x : lines(windows[at].width)) grid.back().push_back(screen.PixelAt(x, y));
    }
    return grid;
  };
  const auto bare = [&](const Grid& grid) {
    std::vector<bool> bareAt;
    for (const auto& row : grid) {
      for (const std::uint32_t pixel : row) bareAt.push_back(pixel == kBareWindow);
    }
    return bareAt;
  };
  StartAtLevel(8);
  // This garden has nothing to show; a paper all over its canvas tells the canvas from the letterbox.
  Stage::Get().root().AddChild("paper", {}, kCanvasSize).Add<Shade>(Color{});
  Run("wait 181\n expect BannerAd");
  ASSERT_EQ(Engine::Get().bannerStrip, HouseAds::kBannerHeight);
  EXPECT_FALSE(Mixer::Get().paused());
  std::vector<std::vector<bool>> letterbox;
  for (std::size_t at = 0; at < screens.size(); ++at) {
    letterbox.push_back(bare(pixels(at)));
    EXPECT_EQ(std::ranges::count(letterbox.back(), true) > 0, windows[at].letterboxed) << at;
  }

  const std::pair<const char*, std::function<void()>> cards[] = {
      {"InterstitialAd", [] { ads().ShowInterstitialAds(); }},
      {"InterstitialAd", [this] { Run("tap BannerAd"); }},
      {"RewardedAd", [this] { Run("tap videoBtn"); }},
  };
  for (const auto& [card, open] : cards) {
    SCOPED_TRACE(card);
    open();
    Run(fmt::format("expect {}\n wait 1", card));
    EXPECT_TRUE(Mixer::Get().paused());
    for (std::size_t at = 0; at < screens.size(); ++at) {
      const Grid grid = pixels(at);
      // Neither the bare window anywhere nor a flat band in its lowest tenth: the card's picture goes on to every edge.
      EXPECT_EQ(std::ranges::count(bare(grid), true), 0) << windows[at].width << "x" << windows[at].height;
      std::set<std::uint32_t> foot;
      for (auto row = grid.end() - grid.size() / 10; row != grid.end(); ++row) foot.insert(row->begin(), row->end());
      EXPECT_GT(foot.size(), 1u) << windows[at].width << "x" << windows[at].height;
    }
    Run(fmt::format("tap {}/closeBtn\n expect no {}", card, card));
    EXPECT_FALSE(Mixer::Get().paused());
    for (std::size_t at = 0; at < screens.size(); ++at) EXPECT_EQ(bare(pixels(at)), letterbox[at]) << at;
  }
}

// A portrait picture that covers a landscape window is cut by it, and what it loses there costs nothing: the textures
// that a card adds are of about the window's own size, at any size, as on a phone.
TEST_F(Ads, ACardsTexturesAreOfWhatShowsAtAnyWindowSize) {
  StartAtLevel(8);
  Run("wait 181\n expect BannerAd");
  for (const auto& [width, height] : {std::pair{540, 960}, {1280, 720}, {1600, 900}, {1920, 1080}}) {
    Offscreen screen(width, height);
    screen.Draw();
    const std::size_t before = screen.TextureBytes();
    Run("tap BannerAd\n expect InterstitialAd\n wait 1");
    screen.Draw();
    const std::size_t windowBytes = std::size_t{4} * width * height;
    EXPECT_LE(screen.TextureBytes() - before, 2 * windowBytes) << width << "x" << height;
    Run("back\n expect no InterstitialAd");
  }
}

TEST_F(Ads, ACardThatLeavesTheGameHereCoversItWhileItGoesOn) {
  Start();
  const double before = Time::now();
  ASSERT_TRUE(FindInScene<HouseAds>()->ShowFullScreen(AdKind::Interstitial, false, {}));
  Run("wait 1\n expect InterstitialAd");
  EXPECT_FALSE(Engine::Get().away());
  EXPECT_GT(Time::now(), before + 0.9);
  EXPECT_THROW(Run("tap videoBtn"), PlayError);
  Run("back\n expect no InterstitialAd\n tap videoBtn");
}

TEST_F(Ads, TapIsTurnedAwayOfflineOrWithTwoFingersAndOtherwiseLocksTheButtons) {
  Start();
  const auto locked = [&](const char* name) { return !session.Find(name)->Get<Button>()->interactable; };
  Run("network off\n tap videoBtn\n expect NoInternetConnectionWindow\n expect no WaitingWindow\n back\n network on");
  Run("fingers 2\n tap videoBtn\n fingers 1\n expect no RewardedAd");
  EXPECT_FALSE(locked("videoBtn"));

  Run("ads off\n tap videoBtn\n wait 1.3");
  EXPECT_TRUE(locked("videoBtn") && locked("leaveBtn"));
  session.Wait(0.3);
  EXPECT_FALSE(locked("videoBtn") || locked("leaveBtn"));
}

TEST_F(Ads, WaitingWindowPlaysALateVideoOrGivesUpAfterTenSeconds) {
  Run("ads off");
  Start();
  Run(R"(tap videoBtn
         wait 2.8
         expect no WaitingWindow/closeBtn
         wait 0.3
         expect WaitingWindow/closeBtn
         wait 6.7
         expect no NoADSWindow
         wait 0.3
         expect no WaitingWindow
         wait 1
         tap NoADSWindow/okBtn
         ads on)");
  outside.ads.delay = 2;
  Run("tap videoBtn\n wait 1\n back\n expect no WaitingWindow\n wait 2\n expect no RewardedAd");
  EXPECT_EQ(rewards, 0);

  // Just after the maintenance, which would start the load afresh.
  session.WaitUntil([] { return Time::now() > AdSystem::kMaintenanceSeconds + 1; });
  outside.ads.delay = 9.8;
  ads().UpdateAd();
  Run("tap videoBtn\n wait 9.9\n expect RewardedAd\n expect no WaitingWindow\n wait 5.2\n expect no NoADSWindow");
  EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, InterstitialsWaitForLevelEightAndThenKeepTheirDistance) {
  StartAtLevel(7);
  session.Wait(200);
  EXPECT_FALSE(InterstitialComes());
  Run("set highestFlowerLevel int 8\n wait 0.1");
  EXPECT_TRUE(InterstitialComes());
  Run("clock +26h");
  ExpectInterstitialAfter(180);
  EXPECT_THAT(TakeEvents(),
              ElementsAre(HasSubstr(R"("MERGE_inter_time":0,)"), HasSubstr(R"("MERGE_inter_time":7380,)")));

  Run("tap videoBtn\n back");
  ExpectInterstitialAfter(10);
  Run("tap videoBtn\n wait 5.1");
  ExpectInterstitialAfter(180);
  Start();
  session.Wait(179 - Time::now());
  ExpectInterstitialAfter(1);
}

TEST_F(Ads, InterstitialThatIsNotLoadedIsRequestedAndStaysDue) {
  Run("ads off");
  StartAtLevel(8);
  Run("wait 185\n ads on");
  EXPECT_FALSE(InterstitialComes());
  session.Wait(0.1);
  EXPECT_TRUE(InterstitialComes());
}

TEST_F(Ads, DeliveryModeShowsInterstitialsFromTheSecondCompletedLevel) {
  StartAtLevel(20);
  session.Wait(181);
  int completed = 1;
  AdSystem::completedDeliveryLevels = [&completed] { return completed; };
  Object& window = Scenes::Get().active()->AddChild("window").Add<InterstitialDeliveryModeController>().object();
  ads().ShowInterstitialAdsDeliveryMode();
  window.Hide();
  Run("expect no InterstitialAd");
  completed = 2;
  window.Show();
  window.Hide();
  Run("expect InterstitialAd\n quit");
}

TEST_F(Ads, BannerComesWithTheNextMaintenanceAfterAFailureAndReportsTaps) {
  Run("network off");
  Start();
  Run("expect no BannerAd\n network on\n until BannerAd 15\n tap BannerAd\n wait 0.2\n back");
  EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("MERGE_BlockADS")));

  outside.ads.delay = 4;
  Start();
  Run("expect no BannerAd\n until BannerAd 9");
}

TEST_F(Ads, BannerGivesWayToEveryFullScreenAdAndComesBackOnlyIfStillWanted) {
  enum class Meanwhile { Nothing, AdsSwitchedOff, BannerHidden };
  for (const bool video : {true, false}) {
    for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::AdsSwitchedOff, Meanwhile::BannerHidden}) {
      SCOPED_TRACE(fmt::format("video {}, meanwhile {}", video, static_cast<int>(meanwhile)));
      ForgetEverything();
      StartAtLevel(8);
      Run("wait 181\n expect BannerAd");
      if (video) {
        Run("tap videoBtn\n expect RewardedAd");
      } else {
        ads().ShowInterstitialAds();
        Run("expect InterstitialAd");
      }
      Run("wait 1\n expect no BannerAd");
      if (meanwhile == Meanwhile::AdsSwitchedOff) ads().SaveAdsStatus(true);
      if (meanwhile == Meanwhile::BannerHidden) ads().HideBanner();

      Run("back\n wait 0.2\n expect no RewardedAd\n expect no InterstitialAd");
      EXPECT_EQ(session.Find("BannerAd") != nullptr, meanwhile == Meanwhile::Nothing);
      EXPECT_EQ(Engine::Get().bannerStrip, meanwhile == Meanwhile::AdsSwitchedOff ? 0 : HouseAds::kBannerHeight);
      if (meanwhile != Meanwhile::BannerHidden) continue;
      ads().ShowBanner();
      Run("expect BannerAd");
    }
  }
}

TEST_F(Ads, SwitchingAdsOffRemovesTheBannerAtOnceAndLeavesOnlyRewardedVideos) {
  StartAtLevel(8);
  Run("expect key noAds 0\n wait 181\n expect BannerAd");
  ads().SaveAdsStatus(true);
  for (int run = 0; run < 2; ++run) {
    Run("expect no BannerAd\n expect key noAds 1");
    EXPECT_EQ(Engine::Get().bannerStrip, 0);
    session.Wait(181);
    EXPECT_FALSE(InterstitialComes());
    Run("expect no BannerAd\n tap videoBtn\n wait 5.2");
    Start();
  }
  EXPECT_EQ(rewards, 2);
}

}  // namespace
}  // namespace pg
