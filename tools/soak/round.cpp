/*
 * Plays one round: sets up two devices from the seed, then performs weighted random actions until
 * enough are played, finds the way out and restarts once more. Everything the player does passes
 * through `Act`, which counts it, relaunches a game that has quit, looks at the screen anew and
 * runs the checks. The actions read `screen_` as the last `Act` left it. They share `diskLife_`,
 * through which writes to disk are made to fail. All draws come from one `Random`, so their order
 * is part of what a seed means.
 */
#include "soak/round.h"

#include <iostream>

#include "core/constants_values.h"
#include "core/saver.h"
#include "engine/desktop/offscreen.h"
#include "frame/kit/window.h"
#include "frame/loading/scene_names.h"
#include "frame/localization/languages.h"
#include "garden/income/soft_currency.h"
#include "pacing/delivery_bot.h"
#include "soak/checks.h"

namespace pg::soak {
namespace {

/// Far more than the longest tutorial takes by chance.
constexpr int kActionsToFindWayOut = 20'000;
constexpr double kSecondsToSettle = 4;
// `PlayWell` takes the second entry and `LookAway` the last, so the order matters.
constexpr std::array kFrameLengths{1 / 60.0f, 1 / 30.0f, 1 / 15.0f, 0.1f, 0.25f};
constexpr std::array kCultures{"en-US", "de-DE", "ru-RU", "ar-SA", "th-TH", "tr-TR", "ja-JP", "fr-FR"};
constexpr std::array kZones{"UTC", "Europe/Berlin", "America/Los_Angeles", "Asia/Kathmandu", "Pacific/Kiritimati"};

std::string Progress() {
  return fmt::format("level {}, flowers {}", Saver::GetData(ConstantsValues::highestFlowerLevelKey, 1),
                     FlowersInGarden());
}

int Crystals() { return Saver::GetData(ConstantsValues::totalHardValueKey); }

}  // namespace

// Consecutive seeds go through the starting saves in turn. The members' order in the class counts:
// `poor_` is drawn from `random_`, and `hands_` keeps references to `random_` and `session_`.
Round::Round(std::uint64_t seed, Coverage& coverage, bool narrate)
    : start_(Starts()[seed % Starts().size()]),
      coverage_(coverage),
      random_(seed),
      session_({.seed = seed << 16}),
      hands_(session_, random_, start_.leads) {
  if (narrate) hands_.narrate = [this](const std::string& line) { Say(line); };
}

void Round::Say(const std::string& line) const {
  // Whether the hands narrate doubles as the round's own switch. The flush gets the line out
  // before an action that might crash.
  if (hands_.narrate) std::cout << actionsPlayed_ << ' ' << screen_.place << ": " << line << std::endl;
}

void Round::SetUpDevices() {
  session_.clock().SetZone(random_.Pick(kZones));
  session_.clock().Set(*DateTime::FromIso("2026-01-01T00:00:00") + TimeSpan::FromDays(random_.Float(0, 365)));
  session_.options().step = random_.Pick(kFrameLengths);

  PlatformOptions& platform = session_.options().platform;
  platform.culture = random_.Pick(kCultures);
  platform.language = random_.Chance(0.5f) ? kEnglish : random_.Pick(kLanguages).name;
  // Reads go on working. With a life of 2, two changes succeed and the third brings it to -1 and
  // fails, as do all after it; with 0 the very next one fails.
  platform.files.shouldFail = [this](FileOperation operation, std::string_view) {
    if (!diskLife_ || operation == FileOperation::Read) return false;
    return --*diskLife_ < 0;
  };
  const std::filesystem::path root = platform.dataFolder;
  platform.cloudFolder = root / "cloud";
  // Both saves are written through the same session by pointing it at one folder after the other.
  // The first device comes last, so that play begins there.
  platform.dataFolder = otherDevice_ = root / "other";
  random_.Pick(Starts()).write(session_, random_);
  platform.dataFolder = root / "first";
  start_.write(session_, random_);
}

void Round::Play(long actions) {
  TakeFaults();
  SetUpDevices();
  Act([this] { session_.Start(); });
  // Some actions, such as `Die` and `FindWayOut`, call `Act` themselves, so the count can rise by
  // many in one turn.
  while (actionsPlayed_ < actions) {
    ActAtRandom();
    if (random_.Chance(0.002f)) FindWayOut();
  }
  Act([] { Offscreen(54, 96).Draw(); });
  FindWayOut();
  diskLife_.reset();
  Act([this] { Restart(); });
}

// May be nested, since some actions perform others. The count rises before the action runs, so a
// failure is reported under its own number, and the place is credited where the action began, not
// where it led.
void Round::Act(const std::function<void()>& action) {
  ++actionsPlayed_;
  if (!screen_.place.empty()) ++coverage_[screen_.place];
  action();
  if (!session_.running()) Launch();
  // Must come after the launch and before the checks: the texts checked are those of this screen,
  // and the next action chooses from it.
  screen_ = Screen::Look();
  ListWindows();
  CheckFaults();
  CheckBalances();
  CheckTexts(screen_);
}

/// So that the coverage also shows the windows that never opened.
void Round::ListWindows() {
  const Scenes& scenes = Scenes::Get();
  // The windows are listed on the first visit to a scene; on later ones `emplace` finds the name
  // and nothing is done.
  if (!scenes.active() || !coverage_.emplace(scenes.activeName(), 0).second) return;
  for (const ui::WindowStacking* window : scenes.active()->GetAllInChildren<ui::WindowStacking>()) {
    coverage_.emplace(scenes.activeName() + '/' + window->object().name, 0);
  }
}

void Round::ActAtRandom() {
  // A weight of 0 rules an action out where it makes no sense. In a garden with no window open, in
  // a round with `poor_` set, the weights add up to 1101.5: about 91% of the actions are plain
  // play, and a restart comes about once in 730.
  const std::pair<float, std::function<void()>> actions[] = {
      {1000, [this] { hands_.Play(screen_); }},
      {screen_.windowOpen ? 70 : 4, [this] { Back(); }},
      {30, [this] { hands_.Drag(screen_, [this] { Interrupt(); }); }},
      {screen_.windowOpen ? 0 : 10, [this] { Rest(); }},
      {screen_.place == SceneNames::kDeliveryGame ? 6 : 0.5f, [this] { LookAway(); }},
      {screen_.place.ends_with("RewardedAd") ? 600 : 0, [this] { WatchVideo(); }},
      {screen_.windowOpen || !poor_ ? 0 : 30, [this] { LoseSavings(); }},
      {12, [this] { Interrupt(); }},
      {8, [this] { ChangeConditions(); }},
      {4, [this] { MoveClock(); }},
      {1.5f, [this] { Restart(); }},
      {1.5f, [this] { Die(); }},
      {screen_.place == SceneNames::kDeliveryGame ? 4 : 0, [this] { PlayWell(); }},
  };
  std::vector<float> weights;
  for (const auto& [weight, action] : actions) weights.push_back(weight);
  Act(actions[ChooseByWeight(random_, weights)].second);
}

/// The back key opens the exit window only in a garden with no window and no tutorial, so a player who gets to see it
/// was not trapped. Nothing but touches, that key and patience may be used on the way.
void Round::FindWayOut() {
  Say("looking for the way out");
  const std::string exitWindow = std::string(SceneNames::kGame) + "/ExitGameWindow";
  const std::string from = screen_.place;
  for (int left = kActionsToFindWayOut; screen_.place != exitWindow; --left) {
    if (left == 0) throw PlayError("there is no way out of " + from);
    // Goes through `Act`, so the checks also hold on the way, and a game that quits is launched
    // again.
    Act([this] { random_.Chance(0.4f) ? Back() : hands_.Play(screen_); });
  }
  // The exit window is open now; the back key is pressed once more to leave it.
  Act([this] { Back(); });
}

void Round::Rest() {
  Say("rest");
  session_.Wait(kSecondsToSettle);
  // If a window opened or the scene changed meanwhile, the place is no longer the one left alone,
  // and the check does not apply.
  if (session_.running() && Screen::Look().place == screen_.place) CheckAtRest();
}

/// Chance alone never wins a delivery level, so now and then the bot takes over whatever has been made of one.
void Round::PlayWell() {
  Say("play the level well");
  session_.options().step = kFrameLengths[1];
  try {
    FlowerDelivery::PlayDeliveryLevel(session_);
  } catch (const PlayError& error) {
    // The bot does not follow every lesson.
    if (Screen::Look().hints.empty()) throw;
    Say(error.what());
  }
}

void Round::LookAway() {
  Say("look away");
  // The longest frames keep this cheap: 300 seconds take 1200 frames, against 18,000 at 60 a
  // second.
  session_.options().step = kFrameLengths.back();
  session_.Wait(random_.Float(30, 300));
  session_.options().step = random_.Pick(kFrameLengths);
}

void Round::WatchVideo() {
  Say("watch");
  session_.WaitUntil([this] { return !session_.running() || !Engine::Get().suspended(); });
}

/// The shop asks no money, so every player would soon be too rich for a missing price check to show.
void Round::LoseSavings() {
  using namespace ConstantsValues;
  constexpr int kMostKept = 60;
  Say("lose the savings");
  for (const char* key : {totalHardValueKey, totalDollarValueKey}) Saver::SetData(key, random_.Int(0, kMostKept));
  // Nine tenths of the coins go, whatever their number. Where no `SoftCurrency` exists, they are
  // left alone.
  if (SoftCurrency* coins = SoftCurrency::instance) coins->SpendSoftCurrency(coins->TotalSoftCurrencyValue() * 0.9);
}

void Round::Back() {
  Say("back");
  session_.Back();
}

// Also runs in the middle of a drag, while a finger is down.
void Round::Interrupt() {
  switch (random_.Int(0, 5)) {
    case 0: return Back();
    // Halfway through a drag `screen_` is out of date, so the buttons are looked up afresh.
    case 1: return hands_.TapButton(Screen::Look());
    case 2:
      Say("lose the focus");
      Engine::Get().SetFocused(false);
      session_.Wait(random_.Float(0, 2));
      if (session_.running()) Engine::Get().SetFocused(true);
      return;
    case 3: Say("hold still"); return session_.Wait(random_.Float(0.5f, 4));
    default:
      Say("pause");
      session_.Pause();
      // The exponent is drawn evenly, so short breaks are as likely as long ones: from 1 second to
      // 10,000, or nearly three hours.
      session_.clock().Advance(std::pow(10, random_.Float(0, 4)));
      if (random_.Chance(0.1f)) MoveClock();
      session_.Step();
      session_.Resume();
  }
}

void Round::MoveClock() {
  // From a second to some days, and once in a while years.
  const double seconds = std::pow(10, random_.Float(0, random_.Chance(0.05f) ? 9 : 5.7f));
  const double shift = random_.Chance(0.4f) ? -seconds : seconds;
  Say(fmt::format("clock {:+.0f}s", shift));
  session_.clock().Shift(TimeSpan::FromSeconds(shift));
  if (random_.Chance(0.1f)) session_.clock().SetZone(random_.Pick(kZones));
}

void Round::ChangeConditions() {
  constexpr float kTrouble = 0.15f;
  OutsideOptions& outside = session_.outside();
  outside.reachable = !random_.Chance(kTrouble);
  for (ServiceConditions* service : {&outside.ads, &outside.analytics, &outside.remoteConfig, &outside.signIn,
                                     &outside.savedGames, &outside.social}) {
    service->failing = random_.Chance(kTrouble);
    service->delay = random_.Chance(kTrouble) ? random_.Float(0, 4) : 0;
  }
  // 0 makes the next change fail, while an empty value means a sound disk. The trouble lasts until
  // this is drawn again or the game is restarted or dies.
  diskLife_ = random_.Chance(kTrouble) ? std::optional(0) : std::nullopt;
  session_.options().step = random_.Pick(kFrameLengths);
  Say(fmt::format("network {}, ads {}, cloud {}, disk {}, {:.3f} s a frame", *outside.reachable, !outside.ads.failing,
                  !outside.savedGames.failing, !diskLife_, session_.options().step));
}

/// A garden that has been quit in good order comes back as it was.
void Round::Restart() {
  Say("restart");
  // The disk must work while the game quits, or the comparison below would blame it for a save
  // that could not be written.
  diskLife_.reset();
  // Stays empty where no garden stands, and then nothing is compared.
  const std::string before = FlowersInGarden().empty() ? "" : Progress();
  const int crystals = Crystals();
  session_.Quit();
  if (random_.Chance(0.3f)) MoveClock();
  Launch();
  // The launch returns before a new box can drop, so level and flowers must match exactly.
  // Crystals may have grown, but not shrunk.
  if (!before.empty() && before != Progress()) throw PlayError(fmt::format("{}came back as {}", before, Progress()));
  if (!before.empty() && Crystals() < crystals) throw PlayError("crystals were lost");
}

/// The game dies within its next few writes, which may be between two that belong together. The player then starts it
/// again, or takes up the other device.
void Round::Die() {
  constexpr int kMostWrites = 12, kMostActions = 20;
  Say("dying");
  diskLife_ = random_.Int(0, kMostWrites);
  // Ends early once a write has failed, which is when the life falls below 0.
  for (int i = 0; i < kMostActions && diskLife_ >= 0; ++i) Act([this] { hands_.Play(screen_); });
  // Whatever the game tries to save while quitting is refused, as if it had died before.
  diskLife_ = 0;
  session_.Quit();
  diskLife_.reset();
  if (random_.Chance(0.15f)) {
    Say("to the other device");
    // Just the data folders change places; the cloud folder stays. The `Act` around this finds the
    // game not running and launches it from the new folder.
    std::swap(session_.options().platform.dataFolder, otherDevice_);
  }
}

void Round::Launch() {
  Say("launch");
  LaunchIntoGarden(session_);
}

}  // namespace pg::soak
