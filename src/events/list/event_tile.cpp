/*
 * Shows one event as a large tile and keeps it in step with the event's schedule. The constructor
 * builds three panels once, and UpdateTimer picks among them whenever the tile is enabled, the
 * game returns from a pause, a run finishes or a day is skipped. OpenEvent, BlockEvent and
 * SetComingSoon go through SetState, which stops both countdowns before a new one starts. A
 * countdown that runs out moves the tile on by itself.
 */
#include "events/list/event_tile.h"

#include "events/scene_switch.h"
#include "services/ads/ad_system.h"
#include "services/ads/rewarded_video.h"

namespace pg::CommonEventLogic {

namespace {

// The row of a locked tile, from the left: the lock, the countdown under its caption, the button that skips a day.
// The countdown is centred in its column and may fill it in a wide script, so the column keeps a gap from both.
constexpr Rect kWaitRow = Rect::Around({0, 340}, {940, 190});
constexpr float kRowPadding = 24;
constexpr float kRowGap = 24;
constexpr float kLockSide = 96;
constexpr float kSkipWidth = 420;
constexpr float kSkipHeight = 136;
constexpr float kRowLeft = -kWaitRow.size().x / 2 + kRowPadding, kRowRight = kWaitRow.size().x / 2 - kRowPadding;
constexpr float kLockX = kRowLeft + kLockSide / 2;
constexpr float kSkipX = kRowRight - kSkipWidth / 2;
// Worked through for the row of 940: its padded edges are at -446 and 446, the lock at -398, the
// button at 236, and the countdown has -326 to 2, which is 328 wide around -162. All are offsets
// from the row's centre.
constexpr float kCountdownLeft = kRowLeft + kLockSide + kRowGap, kCountdownRight = kRowRight - kSkipWidth - kRowGap;
constexpr float kCountdownX = (kCountdownLeft + kCountdownRight) / 2;
constexpr float kCountdownWidth = kCountdownRight - kCountdownLeft;

}  // namespace

std::string ComingSoonText(const EventRules& rules) {
  return Localized("finish_event_desc", {DisplayName(RulesOf(Following(rules.kind, -1))), DisplayName(rules)});
}

EventTile::EventTile(Event& event, FinishEventByTimeController& finishEvent)
    : event_(event), finishEvent_(finishEvent) {
  AddPoster(object(), event.rules, {}, 1000);
  ui::Ribbon(object(), event.rules.texts.name, {0, -370}, 780);

  activePanel_ = &object().AddChild("activePanel");
  ui::GlossyButton& playBtn = ui::TextButton(*activePanel_, "playBtn", "event_play", {0, 350}, {480, 160});
  playBtn.clicked.Connect(this, &EventTile::LoadScene);
  ui::Pulse(playBtn.object(), 0.03f);
  activeTimer_ = &ui::Tag(*activePanel_, "activeTimer", {0, -240}, {680, 72});
  ui::LocalizedText(*activeTimer_, "caption", "event_ends_in", {-160, -1}, {310, 66}, ui::kLight.Sized(36));
  endCountdown_ = &object().Add<Countdown>(
      &ui::Amount(*activeTimer_, "time", "ui/clock", "", {160, -1}, {330, 58}, ui::kAmount.Sized(38)).label);

  unactivePanel_ = &object().AddChild("unactivePanel");
  Object& wait = ui::Card(*unactivePanel_, "wait", kWaitRow.center(), kWaitRow.size());
  ui::Picture(wait, "lock", "ui/lock", {kLockX, -6}, Vec2::All(kLockSide));
  ui::LocalizedText(wait, "caption", "event_opens_in", {kCountdownX, -40}, {kCountdownWidth, 60}, ui::kBody.Sized(36));
  openingCountdown_ = &object().Add<Countdown>(
      &ui::Text(wait, "unactiveTimer", "", {kCountdownX, 24}, {kCountdownWidth, 66}, ui::kHeading));
  // Hangs on the panel, not on the card, so the row's centre is added by hand.
  ui::GlossyButton& skipBtn = ui::VideoButton(*unactivePanel_, "skipBtn", "event_skip_day",
                                              kWaitRow.center() + Vec2{kSkipX, -4}, {kSkipWidth, kSkipHeight});
  // The press only starts the video; the day is skipped in the reward callback.
  skipBtn.clicked.Connect(
      this, [this, &skipBtn] { PlayRewardedVideo(this, {.reward = [this] { SkipDay(); }, .button = &skipBtn}); });

  comingSoonPanel_ = &ui::Card(object(), "comingSoonPanel", {0, 340}, {940, 190});
  ui::Text(*comingSoonPanel_, "comingSoonText", ComingSoonText(event.rules), {0, -6}, {860, 150});
}

void EventTile::OnEnable() {
  Listen(EventCycle::instance->finished, &EventTile::UpdateTimer);
  UpdateTimer();
}

void EventTile::OnPause(bool paused) {
  if (!paused) UpdateTimer();
}

void EventTile::UpdateTimer() { event_.schedule.CheckOpeningEvent() ? OpenEvent() : BlockEvent(); }

void EventTile::OpenEvent() {
  Log("OpenEvent");
  SetState(State::Open);
  // An event can be open with no run under way; the tile then offers play without an end time.
  activeTimer_->SetActive(event_.schedule.running());
  if (!event_.schedule.running()) return;
  endCountdown_->Follow([this] { return event_.schedule.WeekEnd(); },
                        [this] {
                          // The tile stops offering play before the finish window is spawned.
                          SetComingSoon();
                          finishEvent_.SpawnFinishEventByTimeWindow(event_);
                        });
}

void EventTile::BlockEvent() {
  Log("BlockEvent");
  // No value means no known opening, hence coming soon. 0 or less means the time has come, so -5
  // opens at once, while 3600 locks the tile and counts down.
  const std::optional<float> wait = event_.schedule.WaitForOpening();
  if (!wait) return SetComingSoon();
  if (*wait <= 0) return OpenEvent();
  SetState(State::Locked);
  openingCountdown_->Follow([this] { return event_.schedule.Opening(); }, [this] { OpenEvent(); });
}

void EventTile::SetComingSoon() {
  Log("SetComingSoon");
  SetState(State::ComingSoon);
}

void EventTile::SetState(State state) {
  // Otherwise the countdown of the state being left could run out later and act on a tile that has
  // moved on. Callers therefore start theirs after this.
  endCountdown_->Stop();
  openingCountdown_->Stop();
  activePanel_->SetActive(state == State::Open);
  unactivePanel_->SetActive(state == State::Locked);
  comingSoonPanel_->SetActive(state == State::ComingSoon);
}

void EventTile::LoadScene() {
  AdSystem::instance->ShowInterstitialAds();
  EnterEvent(event_.rules);
}

void EventTile::SkipDay() {
  event_.schedule.SkipDay();
  // The skipped day may have brought the opening to now or earlier.
  UpdateTimer();
}

}  // namespace pg::CommonEventLogic
