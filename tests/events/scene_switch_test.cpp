#include "events/announce/new_event_window.h"
#include "events/event_fixture.h"
#include "services/ads/house_ads.h"

namespace pg::CommonEventLogic {
namespace {

using SceneSwitchTest = EventFixture;

// The play button is pressed a moment before the week ends, and the end comes while the scene loads: either the list's
// countdown reaches it, or the game returns from the background after it. The list that is being left ends nothing; the
// run ends in the event's scene, where the player sees it end.
TEST_F(SceneSwitchTest, AWeekThatEndsWhileItsSceneLoadsEndsOneRunInTheSceneAndBeginsTheNextWaitOnce) {
  enum class End { Countdown, Return };
  for (const EventKind each : kEventCycle) {
    for (const End end : {End::Countdown, End::Return}) {
      SCOPED_TRACE(fmt::format("{} {}", RulesOf(each).name, end == End::Countdown ? "countdown" : "return"));
      Begin({.kind = each});
      Run("tap backBtn\n until tappable eventsBtn\n tap eventsBtn\n until playBtn\n pause");
      const ScheduleKeys& keys = rules().schedule;
      // The list counts whole seconds: one second from the return, when the true end is half a second further.
      Saver::SetOfflineIncomeData(keys.firstEntry,
                                  DateTime::Now() - TimeSpan::FromDays(7) + TimeSpan::FromSeconds(1.5));
      Run("resume\n wait 0.5\n tap playBtn");
      if (end == End::Return) Run("pause\n clock +1m\n resume");
      EXPECT_TRUE(event().schedule.running());
      Run(fmt::format("until tappable FinishEventByTimeWindow/okBtn\n expect scene {}", rules().scene));

      EXPECT_EQ(event().schedule.eventCount(), 1);
      EXPECT_EQ(Reports("MERGE_EV_START").size(), 1);
      EXPECT_EQ(Reports("MERGE_EV_FINISH").size(), 1);
      EXPECT_TRUE(event().schedule.finished());
      const ScheduleKeys& next = RulesOf(Following(each)).schedule;
      EXPECT_EQ(Saver::GetOfflineIncomeData(next.startTimer), Saver::GetOfflineIncomeData(keys.finishDate));
    }
  }
}

// The week ends while the event's scene is left for the garden, and the game returns from the background before the
// switch is over: the scene that is being left ends nothing, and the run ends in the events list, when it is opened.
TEST_F(SceneSwitchTest, AWeekThatEndsAsItsSceneIsLeftEndsInTheEventsList) {
  for (const EventKind each : kEventCycle) {
    SCOPED_TRACE(RulesOf(each).name);
    Begin({.kind = each});
    Run("pause");
    Saver::SetOfflineIncomeData(rules().schedule.firstEntry,
                                DateTime::Now() - TimeSpan::FromDays(7) + TimeSpan::FromSeconds(1.5));
    Run("resume\n wait 0.5\n tap backBtn\n pause\n clock +1m\n delete offlineIncome\n resume\n"
        "until tappable eventsBtn");
    EXPECT_TRUE(event().schedule.running());
    EXPECT_THAT(Reports("MERGE_EV_FINISH"), testing::IsEmpty());

    Run("tap eventsBtn\n until tappable FinishEventByTimeWindow/okBtn\n expect scene EventsScene");
    EXPECT_TRUE(event().schedule.finished());
    EXPECT_EQ(Reports("MERGE_EV_FINISH").size(), 1);
    EXPECT_TRUE(Saver::GetOfflineIncomeData(RulesOf(Following(each)).schedule.startTimer));
  }
}

// A full-screen advert may come up at any door between the modes, or while the loading canvas is up behind one. Its
// seconds are time away, and as it closes each accrual runs again unless the player is in its place to stay: the
// garden's while the player is away from the garden or on the way out of it, the event's likewise.
TEST_F(SceneSwitchTest, AnAdvertAtADoorLeavesTheTimeAfterItToThePlaceThePlayerIsGoingTo) {
  const std::string toGarden = "tap backBtn\n until tappable eventsBtn";
  const std::string toList = toGarden + "\n tap eventsBtn\n until tappable playBtn";
  const std::string toMap = toList + "\n tap DeliveryTile/playBtn\n until tappable mainModeBtn";
  const struct {
    const char* name;
    std::string way;
    const char* door;
    bool gardenEarns;
    bool eventEarns;
    std::function<void()> before = {};
  } doors[] = {
      {"in the event", "", "", true, false},
      {"the event to the garden", "", "tap backBtn", true, true},
      {"in the garden", toGarden, "", false, true},
      {"the garden to the list", toGarden, "tap eventsBtn", true, true},
      {"an announcement's Play", toGarden,
       "until tappable NewEventWindow/loadSceneBtn\n tap NewEventWindow/loadSceneBtn", true, true,
       [this] { FindInScene<NewEventWindow>()->ShowEvent(rules()); }},
      {"the list to the event", toList, "tap playBtn", true, true},
      {"the list to the garden", toList, "tap backBtn", true, true},
      {"the list to the delivery mode", toList, "tap DeliveryTile/playBtn", true, true},
      {"the map to the garden", toMap, "tap mainModeBtn", true, true},
  };
  for (const auto& [name, way, door, gardenEarns, eventEarns, before] : doors) {
    SCOPED_TRACE(name);
    Reset();
    SetUpGarden(*session, {.level = 20, .pots = {20}});
    SetUpEventBoard(*session, rules(), {5}, {5});
    StartInEvent();
    Run(way);
    if (before) before();
    Run(door);
    ASSERT_TRUE(FindInScene<HouseAds>()->ShowFullScreen(AdKind::Interstitial, true, {}));
    Run("wait 3\n tap InterstitialAd/closeBtn");
    EXPECT_EQ(Saver::HasKey(ConstantsValues::softExitDateKey), gardenEarns);
    EXPECT_EQ(Saver::HasKey(ConstantsValues::boxExitDateKey), gardenEarns);
    EXPECT_EQ(Saver::HasKey(rules().progress.exitDate), eventEarns);
  }
}

TEST_F(SceneSwitchTest, AnOpeningThatComesAsTheGardenIsLeftIsAnnouncedOnTheReturn) {
  session->Start();
  const TimeSpan wait = TimeSpan::FromHours(EventSchedule::kHoursToOpenEvent);
  Saver::SetOfflineIncomeData(rules().schedule.firstLaunch, DateTime::Now() - wait + TimeSpan::FromSeconds(1.5));
  Run("pause\n resume\n wait 0.5\n tap eventsBtn\n until tappable playBtn\n expect no key showOpenFruitEventWindow\n"
      "tap backBtn\n until NewEventWindow/loadSceneBtn");
}

}  // namespace
}  // namespace pg::CommonEventLogic
