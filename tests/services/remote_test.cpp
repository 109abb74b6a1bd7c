/*
 * Runs the start-up against a loopback server, or a provider put in its place, and checks which
 * branches, versions and server time the game takes from the replies. Branches are fixed at the
 * first start that decides them, and a bad or unfinished reply fixes the defaults. StartWithReply
 * serves one start, Branches compares the held values with the stored ones, and ForgetEverything
 * is needed before a case that must decide afresh.
 */
#include "core/startup/internet_connection_controller.h"
#include "core/startup/time_manager.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/loopback_server.h"
#include "services/services_fixture.h"

namespace pg {
namespace {

// In the order in which Branches joins them: event, field price, flower balance.
constexpr auto kDefaults = "fruit default default";
// Differs from the defaults in each of the three, so a reply taken by mistake shows.
constexpr auto kOtherBranches =
    R"({"merge_first_event": "cactus", "merge_field_price": "increased", "merge_flower_balance": "new"})";

class Remote : public ServicesFixture {
 protected:
  static GameAnalyticsController& controller() { return *GameAnalyticsController::instance; }

  void StartWithReply(std::optional<std::string> body, int status = 200) {
    // The server lives until Start returns, so the start must have used the reply, or given up on
    // it, by the time the garden is active.
    const LoopbackServer server(std::move(body), status);
    outside.remoteConfigUrl = server.url;
    Start();
  }

  /// The three branches, after checking that they are stored as they are held.
  static std::string Branches() {
    EXPECT_TRUE(controller().completeRemote);
    EXPECT_EQ(Saver::GetString("firstEvent"), controller().eventBranch);
    EXPECT_EQ(Saver::GetString("fieldPrice"), controller().fieldPriceBranch);
    EXPECT_EQ(Saver::GetString("flowerBalance"), controller().flowerBalanceBranch);
    return controller().eventBranch + " " + controller().fieldPriceBranch + " " + controller().flowerBalanceBranch;
  }
};

TEST_F(Remote, WithoutAHostNothingIsRequested) {
  Start();
  session.Wait(20);
  EXPECT_EQ(Branches(), kDefaults);
  EXPECT_EQ(OutsideServices::Get().web.requestsMade(), 0);
  Run("expect no UpdateWindow");
}

TEST_F(Remote, BranchesStayAsTheyWereFirstGiven) {
  StartWithReply(kOtherBranches);
  EXPECT_EQ(Branches(), "cactus increased new");
  // The new values are ignored, and the missing third one does not reset what is stored.
  StartWithReply(R"({"merge_first_event": "fruit", "merge_field_price": "x"})");
  EXPECT_EQ(Branches(), "cactus increased new");
  // An explicit change does replace a branch, and the failed fetch of the next start leaves it in
  // place.
  controller().ChangePriceBranch("default");
  StartWithReply(kOtherBranches, 500);
  EXPECT_EQ(Branches(), "cactus default new");
}

TEST_F(Remote, BadRepliesLeaveTheDefaults) {
  const struct {
    const char* what;
    std::optional<std::string> body;
    int status;
    // Whether the controller holds a versions value afterwards. It does even after a server error
    // or no answer, but not after a throttled reply, one that is no JSON object, or versions given
    // as a plain "9.9".
    bool knowsVersions;
  } cases[] = {
      {"server error", kOtherBranches, 500, true},
      {"throttled", kOtherBranches, 429, false},
      {"never answered", std::nullopt, 200, true},
      {"huge", kOtherBranches + std::string(5'000'000, ' '), 200, true},
      {"not JSON", "<html>", 200, false},
      {"not an object", R"(["cactus"])", 200, false},
      {"wrong members", R"({"merge_first_event": 7, "merge_field_price": {}, "merge_versions": {"version_1": 1}})", 200,
       true},
      {"deeply nested", R"({"merge_versions": {"a":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}}", 200,
       true},
      {"versions that are no record", R"({"merge_versions": "9.9"})", 200, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // Branches stay once decided, so without this a case would only show what the first one had
    // stored.
    ForgetEverything();
    StartWithReply(each.body, each.status);
    EXPECT_EQ(Branches(), kDefaults);
    EXPECT_EQ(controller().versionsInstance.has_value(), each.knowsVersions);
    Run("expect no UpdateWindow");
  }
}

TEST_F(Remote, FetchThatIsCanceledFaultedOrStillPendingFixesTheDefaults) {
  // A provider that answers at once but whose fetch is not properly finished.
  struct Unfinished : RemoteConfigService {
    explicit Unfinished(Completion how) : end(how) {}
    void SetDefaults(Values, std::function<void()> done) override { done(); }
    void FetchAndActivate(std::function<void(Completion)> done) override { done(end); }
    FetchStatus LastFetchStatus() const override {
      // A completed call is paired with a pending fetch, and a canceled or faulted one with a
      // successful status, so the controller has to look at both.
      return end == Completion::Completed ? FetchStatus::Pending : FetchStatus::Success;
    }
    // Offered as a remote value, so a controller that read it would hold "stale" instead of a
    // default.
    std::string GetString(const std::string&) const override { return "stale"; }
    bool IsRemote(const std::string&) const override { return true; }
    Completion end;
  };
  outside.analytics.failing = true;  // Nor does that hold up the start.
  for (const Completion end : {Completion::Canceled, Completion::Faulted, Completion::Completed}) {
    ForgetEverything();
    outside.replaceProviders = [end](OutsideServices& all) { all.remoteConfig = std::make_unique<Unfinished>(end); };
    Start();
    EXPECT_EQ(Branches(), kDefaults);
    EXPECT_FALSE(controller().versionsInstance);
  }
}

TEST_F(Remote, PlayerWhoMetTheFruitEventEarlierKeepsItFirst) {
  int cactusStarts = 0;
  Owner listener;
  GameAnalyticsController::fruitEventFinishedBeforeBranches.Connect(&listener, [&] { ++cactusStarts; });
  for (const std::string key : {"startPlayingFruits", "firstOpenGameDayForFruits", "finishFruitEventDate"}) {
    Start();
    // Removes the decision made by the start above, so that the next one decides again, now with a
    // date showing that the player has met the fruit event.
    Saver::DeleteKey("firstEvent");
    Saver::SetOfflineIncomeData(key, DateTime::Now());
    StartWithReply(kOtherBranches);
    EXPECT_EQ(controller().eventBranch, "fruit") << key;
    // The signal is expected for the finish date alone. The count is never reset, which works
    // because that key comes last: 0, 0, 1.
    EXPECT_EQ(cactusStarts, key == "finishFruitEventDate") << key;
    ForgetEverything();
  }
}

TEST_F(Remote, UpdateWindowShowsUnlessThisBuildIsPublished) {
  // Doubled braces are fmt's way to write a single one. One matching version is enough to keep the
  // window away, though the other differs.
  StartWithReply(
      fmt::format(R"({{"merge_versions": {{"version_1": "9.8", "version_2": "{}"}}}})", BuildSettings::kAppVersion));
  Run("expect no UpdateWindow");

  // Here the versions are a string that holds JSON, while the reply above gave them as an object.
  // Both forms must be read.
  const auto outdated = R"({"merge_versions": "{\"version_1\": \"9.8\", \"version_2\": \"9.9\"}"})";
  StartWithReply(outdated);
  // Without a connection the button closes the window and opens no link, so the next start must
  // ask again.
  Run("wait 1\n network off\n tap updateBtn\n expect no UpdateWindow\n expect NoInternetConnectionWindow\n network on");
  EXPECT_THAT(session.openedLinks(), testing::IsEmpty());
  StartWithReply(outdated);
  Run("wait 1\n tap updateBtn\n expect no UpdateWindow");
  EXPECT_THAT(session.openedLinks(), testing::ElementsAre(testing::EndsWith(std::string("/store/apps/details?id=") +
                                                                            BuildSettings::kAppIdentifier)));
}

TEST_F(Remote, ServerTimeIsReadAsJsonAndRefusedOutOfRange) {
  session.clock().SetZone("Asia/Tokyo");
  // 86400 seconds are midnight UTC on 2 January 1970, which is 09:00 in Tokyo.
  const DateTime secondDay(1970, 1, 2, 9);
  // An empty date marks a reply that must be refused: too large, negative, a string, no object, or
  // no text at all.
  const std::pair<const char*, DateTime> cases[] = {
      {R"({"timestamp":86400})", secondDay},
      {R"( { "id": 1, "timestamp" : 86400.5 } )", secondDay.AddSeconds(0.5)},
      {R"({"timestamp":1e300})", {}},
      {R"({"timestamp":-1})", {}},
      {R"({"timestamp":"86400"})", {}},
      {"86400", {}},
      {"", {}},
  };
  for (const auto& [body, expected] : cases) {
    LoopbackServer server(body);
    outside.backendHost = server.url;
    Start();
    const TimeManager& time = *TimeManager::instance;
    // Stops on either outcome, so a refused reply ends the wait as well.
    StepInRealTimeUntil([&] { return time.isError || !time.currentDate.IsMin(); });
    EXPECT_EQ(time.currentDate, expected) << body;
    EXPECT_EQ(time.isError, expected.IsMin()) << body;
    EXPECT_THAT(server.lastRequest(), testing::StartsWith("GET /session/timestamp "));
  }
}

TEST_F(Remote, PageIsCutToEightyCharactersAndARequestMayOutliveTheGame) {
  Start();
  // The ü is the 80th character but takes two bytes in UTF-8, so a cut at 80 bytes would split it.
  // The second server never answers.
  const LoopbackServer server(std::string(79, 'a') + "üb"), silent(std::nullopt);
  const auto page = InternetConnectionController::instance->GetHtmlFromUri(server.url);
  StepInRealTimeUntil([&] { return page.done(); });
  EXPECT_EQ(page.result(), std::string(79, 'a') + "ü");

  const auto abandoned = InternetConnectionController::instance->GetHtmlFromUri(silent.url);
  // Quitting must not wait for the open request, and the handle can still be asked afterwards.
  session.Quit();
  EXPECT_FALSE(abandoned.done());
}

}  // namespace
}  // namespace pg
