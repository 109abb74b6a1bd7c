/*
 * Gives the event tests a real game session and short ways to set it up, play it and read it.
 * Reset makes a fresh device, Begin writes a board and a balance into it while the game is down,
 * and StartInEvent starts the game and enters the scene. The accessors follow the member kind, so
 * a test that changes event must set it first.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "events/board/event_board.h"
#include "garden/income/hard_currency.h"
#include "pacing/event_bot.h"
#include "playtest/event_setup.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"

namespace pg::CommonEventLogic {

using enum EventKind;
using Levels = std::vector<int>;

struct RunSetup {
  EventKind kind = Fruit;
  Levels beds;
  Levels pots;
  int topLevel = 1;
  double balance = 0;
  int crystals = 0;
};

/// The real game, with short ways into an event's scene.
class EventFixture : public testing::Test {
 protected:
  EventFixture() { Reset(); }
  // Makes any fault recorded during a test fail it; the session still exists here, as members are
  // destroyed after this body.
  ~EventFixture() override { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

  /// A new device, with the game not running.
  void Reset() {
    // Destroys the old session before it builds the new one, so options set on the old one are
    // lost.
    session.emplace();
    SetUpGarden(*session, {.level = 5});
  }

  /// Starts a new game in the middle of a run.
  void Begin(const RunSetup& setup) {
    Reset();
    kind = setup.kind;
    SetUpEventBoard(*session, rules(), setup.beds, setup.pots);
    session->WithPreferences([&](Preferences&) {
      Saver::SetData(rules().progress.topLevel, setup.topLevel);
      Saver::SetDouble(rules().progress.balance, setup.balance);
      Saver::SetData(ConstantsValues::totalHardValueKey, setup.crystals);
    });
    StartInEvent();
  }

  void StartInEvent() {
    session->Restart();
    EventBot(*session, kind).Enter();
  }

  void Run(std::string_view script) { Play(*session, script); }
  void WatchVideo() { Run("include events/video.inc"); }

  const EventRules& rules() const { return RulesOf(kind); }
  Event& event() const { return Event::Of(kind); }
  const StatsHolder& table() const { return rules().table(); }
  // Dereferences what it finds, so an event's scene must be open.
  static EventBoard& board() { return *FindInScene<EventBoard>(); }
  static double balance() { return FindInScene<CurrencyController>()->ReturnTotalCurrencyValue(); }
  static int crystals() { return HardCurrency::TotalHardCurrencyValue(); }

  /// As the record file has them, without the empty beds at the end.
  Levels StoredBeds() const {
    Levels levels;
    const BoardState stored = rules().files.load(false).value();
    // Empty beds between items stay in as 0, so an index in the result is still the bed's number.
    for (const BedState& bed : stored.beds) levels.push_back(bed.level);
    while (!levels.empty() && levels.back() == 0) levels.pop_back();
    return levels;
  }

  /// The lines of the analytics journal that hold `text`.
  std::vector<std::string> Reports(std::string_view text) {
    std::vector<std::string> lines;
    // A running game may still be writing the journal, and lines not yet on disk would be missed.
    if (session->running()) Platform::Get().WaitForWriters();
    std::ifstream journal(session->options().platform.dataFolder / "analytics.jsonl");
    for (std::string line; std::getline(journal, line);) {
      if (line.find(text) != line.npos) lines.push_back(line);
    }
    return lines;
  }

  std::optional<Session> session;
  EventKind kind = Fruit;
};

}  // namespace pg::CommonEventLogic
