/*
 * Interrupts a garden that is on screen and looks afterwards for the window that pays offline
 * income. Frames that stop, or a device that sleeps, count as an absence when the gap is long
 * enough: 90 seconds open the window and 50 do not. A clock that is only shifted opens nothing,
 * even by eight hours. The table at the end feeds the first test; the other two stop the game
 * inside a frame and let it sleep without focus.
 */
#include "playtest/garden_setup.h"
#include "playtest/session.h"

namespace pg {
namespace {

/// How the frames stop, or the clock moves, with the garden on screen.
struct Gap {
  // Also the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::function<void(SimulatedClock&)> make;
  // Whether the offline income window should be open afterwards.
  bool away;
};

// GoogleTest finds this by argument lookup; without it a failure would show the bytes of the
// struct.
void PrintTo(const Gap& gap, std::ostream* out) { *out << gap.name; }

class TimeAwayTest : public testing::TestWithParam<Gap> {};

TEST_P(TimeAwayTest, FramesThatStopWithTheGameOnScreenAreTimeAwayAndAMovedClockIsNot) {
  Session session;
  SetUpGarden(session, {.level = 10, .pots = {10}});
  session.Start();
  session.Wait(1);
  GetParam().make(session.clock());
  session.Wait(1);
  EXPECT_EQ(session.Find("OfflineIncomeWindow/okBtn") != nullptr, GetParam().away);
}

/// The process is stopped once, while it is in the middle of making a frame.
class StoppedInAFrame : public Component {
 public:
  explicit StoppedInAFrame(SimulatedClock& clock) : clock_(clock) {}

 protected:
  void Update() override {
    // The flag is cleared as it is read, so one update makes the jump and later ones do not add 90
    // seconds each.
    if (std::exchange(due_, false)) clock_.Advance(90);
  }

 private:
  SimulatedClock& clock_;
  bool due_ = true;
};

TEST(TimeAway, AStopInTheMiddleOfAFrameIsTimeAwayToo) {
  Session session;
  SetUpGarden(session, {.level = 10, .pots = {10}});
  session.Start();
  session.Wait(1);
  Stage::Get().root().AddChild("stoppedInAFrame").Add<StoppedInAFrame>(session.clock());
  session.Wait(1);
  EXPECT_TRUE(session.Find("OfflineIncomeWindow/okBtn"));
}

TEST(TimeAway, TheKeyboardStaysWithTheWindowThatHeldItThroughASleep) {
  Session session;
  SetUpGarden(session, {.level = 10, .pots = {10}});
  session.Start();
  // Focus goes before the sleep, so the last check fails if waking up, or the window that opens
  // then, takes the keyboard back.
  session.SetFocused(false);
  session.Sleep(90);
  EXPECT_TRUE(session.Find("OfflineIncomeWindow/okBtn"));
  EXPECT_FALSE(Engine::Get().focused());
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, TimeAwayTest,
    testing::Values(Gap{"DeviceAsleep", [](SimulatedClock& clock) { clock.Sleep(90); }, true},
                    Gap{"ProcessStopped", [](SimulatedClock& clock) { clock.Advance(90); }, true},
                    Gap{"StoppedForUnderAMinute", [](SimulatedClock& clock) { clock.Advance(50); }, false},
                    Gap{"ClockMovedOn", [](SimulatedClock& clock) { clock.Shift(TimeSpan::FromHours(8)); }, false}),
    [](const testing::TestParamInfo<Gap>& info) { return info.param.name; });

}  // namespace
}  // namespace pg
