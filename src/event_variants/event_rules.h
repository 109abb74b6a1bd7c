#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/tables/stats_holders.h"
#include "events/run/board_state.h"
#include "frame/items/item_art.h"
#include "progression/boosters/booster_gauge.h"

namespace pg::CommonEventLogic {

/// In the order in which the events follow each other.
enum class EventKind { Fruit, Cactus, Mushroom, Vegetable };
inline constexpr std::array kEventCycle{EventKind::Fruit, EventKind::Cactus, EventKind::Mushroom, EventKind::Vegetable};

/// The event that many places further round the cycle; -1 is the one before.
constexpr EventKind Following(EventKind kind, int places = 1) {
  constexpr int kCount = kEventCycle.size();
  return kEventCycle[(static_cast<int>(kind) + places + kCount) % kCount];
}

enum class BoardKind {
  /// Staggered rows on which three touching items merge at once.
  Grid,
  /// Plain rows on which an item dropped on its twin merges after a wait.
  Timed
};

enum class PotLockKind { None, Crystals, Videos };

struct ScheduleKeys {
  /// Only for an event that can be a player's first.
  std::string_view firstLaunch;
  std::string_view startTimer;
  std::string_view firstEntry;
  std::string_view finishDate;
  std::string_view eventCount;
  std::string_view daySkip;
  std::string_view announced;
  std::string_view timeInGame;
  std::string_view totalGameTime;
};

struct ProgressKeys {
  std::string_view tutorialCompleted;
  std::string_view topLevel;
  std::string_view balance;
  std::string_view exitDate;
  std::string_view lastBuyByAds;
  /// Only for an event with a pot that videos unlock.
  std::string_view potVideos;
};

/// Where and how a board is stored.
struct BoardFiles {
  std::string_view main;
  std::string_view backup;
  std::optional<BoardState> (*load)(bool fromBackup);
  void (*save)(const BoardState& board, bool toBackup);
};

struct BoardRules {
  BoardKind kind;
  /// The number of beds in each row.
  std::span<const int> rows;
  std::span<const PotLockKind> pots;
  /// The beds that hold a level-1 item when a run begins.
  std::span<const int> firstItems;
  /// The bed that takes the tutorial's purchase, and the one that the player is asked to drag it to.
  int tutorialBed;
  int tutorialTarget;
  /// Seconds until a pot's first payout of a visit.
  float firstPayout;
  /// The event by whose prices the bin pays; with none it pays nothing.
  std::optional<EventKind> binPrices;
  bool savesNewBoardAtOnce = false;
  bool emptyPotInvites = false;
  bool potsUnlockInTutorial = false;
  bool restoredItemsGrow = false;
};

/// Localization keys.
struct EventTexts {
  std::string_view name;
  /// Says which event comes after this one.
  std::string_view nextEvent;
};

/// What an event's announcer writes to the log.
struct AnnouncerLog {
  std::string_view timer = " fruit timer";
  std::string_view playing = "в fruit уже играют";
  std::string_view shownBefore = "окно уже было показано fruit";
  std::string_view shownMeanwhile = "фрукты окно было показано";
};

/// All that sets one event apart from the others.
struct EventRules {
  EventKind kind;
  /// As analytics knows it.
  std::string_view name;
  std::string_view scene;
  /// The start of the names of its pictures.
  std::string_view art;
  ItemKind items;
  EventTexts texts;
  const StatsHolder& (*table)();
  ScheduleKeys schedule;
  ProgressKeys progress;
  BoosterKeys acceleration;
  BoosterKeys forcedTap;
  BoardFiles files;
  BoardRules board;
  /// The new-level window lays its rewards out as `NewCactusWindow` does.
  bool cactusRewardPanels = false;
  AnnouncerLog announcerLog;

  /// One of its pictures: "scenery", "ground", "bed", "pot" or "currency".
  Sprite Picture(std::string_view part) const;
  Sprite ItemPicture(int level) const { return ItemSprite(items, level); }
  /// The board that a run begins with.
  BoardState NewBoard() const;
};

const EventRules& RulesOf(EventKind kind);

}  // namespace pg::CommonEventLogic
