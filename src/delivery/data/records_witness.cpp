#include "delivery/data/records_witness.h"

#include <algorithm>

#include "core/game_limits.h"
#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/tutorials/lessons.h"

namespace pg::FlowerDelivery {
namespace {

/// The least garden level whose map offers every level won. The first level is open before the mode is, so only a
/// won one counts.
int LevelOpeningTheMap() {
  const std::optional<DeliveryLevel> progress = DeliveryLevelProgressController::StoredRecord();
  if (!progress) return 1;
  const std::vector<bool>& won = progress->completedLevels;
  const int offered = static_cast<int>(won.rend() - std::find(won.rbegin(), won.rend(), true));
  if (offered == 0) return 1;
  for (int level = kOpeningPlayerLevel; level < Limits::kFlowerLevels; ++level) {
    if (LevelLoader::GetAvailableLevels(level) >= offered) return level;
  }
  return Limits::kFlowerLevels;
}

/// The level in which a lesson is given; the upgrades are taught on the map once they open.
int LevelTeaching(Lesson lesson) {
  if (const std::optional<int> level = LevelOf(lesson)) return *level;
  return lesson == Lesson::First ? 1 : DeliveryLevelProgressController::kLevelsBeforeUpgrades + 1;
}

void MarkWonLessons(int /*playerLevel*/) {
  const std::optional<DeliveryLevel> progress = DeliveryLevelProgressController::StoredRecord();
  if (!progress) return;
  for (const Lesson lesson :
       {Lesson::First, Lesson::Inventory, Lesson::Paint, Lesson::WateringCan, Lesson::Rake, Lesson::Spray}) {
    if (progress->completedLevels[LevelTeaching(lesson) - 1]) MarkDone(lesson);
  }
}

}  // namespace

RecordWitness DeliveryWitness() { return {.level = LevelOpeningTheMap, .tutorials = MarkWonLessons}; }

}  // namespace pg::FlowerDelivery
