#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace pg {

/// Counts what the garden earned while the game was closed or in the background, and stores it until it is taken.
class OfflineIncome : public Singleton<OfflineIncome> {
 public:
  /// The factor of the income on each day of a streak.
  static constexpr std::array<float, 5> offlineCoefData{1, 1.25f, 1.5f, 1.75f, 2};

  OfflineIncome();

  /// On how many days in a row the player has come, from 1 to 5.
  static int DayInGameInRow();

  /// How many absences have been counted and not taken. They are taken in the order they came.
  int CountUntaken() const { return static_cast<int>(untaken_.size()); }
  /// The income of the first `absences` untaken absences.
  double UntakenIncome(int absences) const;
  /// Pays `factor` times the income of the first `absences`, in any scene; later ones wait to be offered.
  void Take(int absences, int factor = 1);

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { Leave(); }

 private:
  /// Turned into coins only when asked for: at start there is no balance table yet.
  struct Absence {
    int64_t seconds;
    int level;
    int streakDay;
  };

  void CountOfflineIncome();
  void Leave();
  void LoadUntaken();
  void SaveUntaken() const;

  std::vector<Absence> untaken_;
  bool away_ = false;
};

}  // namespace pg
