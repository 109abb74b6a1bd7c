#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace pg {

enum class IncomeSource { Offline, Tap, LevelUpReward, Rewind, Flower, WOF };

/// Keeps the counters that analytics events carry. They live in the key-value store, so the operations are static.
class AnalyticsHelper : public Singleton<AnalyticsHelper> {
 public:
  /// On how many calendar days the game has been started.
  static int GameDay();

  /// The coins from one source since the last level-up.
  static double TotalIncome(IncomeSource source);
  static void AddIncome(IncomeSource source, double coins);
  /// Sets every income total to 0.
  static void ClearData();

  /// Begins a stretch of play for each running event.
  static void RememberStartGameTime();
  /// The minutes on screen since the first entry into the event "Fruit", "Cactus", "Mushroom" or "Vegetable", whatever
  /// window held the keyboard. In the background they are the stored total, as when the game comes back and finishes
  /// the event before it is told that it is back.
  static float CountTimeInGame(std::string_view eventName);

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { OnPause(true); }
};

}  // namespace pg
