#pragma once

#include <ostream>
#include <vector>

#include "playtest/session.h"

namespace pg {

class FlowerStorage;

/// Plays the garden by real input, at most one action a second: it merges, opens boxes, keeps its best flowers in the
/// pots, uses quick buy and sells what is in the way. It takes no videos, boosters, quests or crystal purchases.
class GardenBot {
 public:
  /// With `taps` it spends its idle seconds tapping its best potted flower.
  explicit GardenBot(Session& session, bool taps = false) : session_(session), taps_(taps) {}

  /// False when `seconds` of play were not enough.
  bool PlayToLevel(int level, double seconds);

 private:
  /// False when there is nothing to do.
  bool Act();
  bool CloseWindow();
  bool Merge();
  bool OpenBox();
  bool FillPots();
  bool Sell();
  bool Buy();
  bool TapBestFlower();
  bool Move(const FlowerStorage& from, const FlowerStorage& to);

  Session& session_;
  bool taps_;
};

struct GardenRun {
  /// Plays with the second balance table.
  bool newTable = false;
  int firstLevel = 1;
  int lastLevel = 160;
  bool taps = false;
  /// Seconds of one frame.
  float step = 0.25f;
  std::uint64_t seed = 1;
};

/// The seconds of play that each level took, from `firstLevel`. With `output` it prints them as they come.
std::vector<double> PlayGardenLevels(const GardenRun& run, std::ostream* output = nullptr);

/// Prints the play time to each level. False when a time misses what the tables are tuned for.
bool ReportGardenPacing(const GardenRun& run, std::ostream& output);

}  // namespace pg
