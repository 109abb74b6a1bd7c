/*
 * Sends the events of the level being played to analytics; the start of a level logs its own event
 * and then the shared report.
 */
#include "delivery/reports.h"

#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"

namespace pg::FlowerDelivery {

void ReportToPublisher(LevelReport report) {
  const int level = CurrentLevel().level;
  // Levels count from 1 and the counters from 0, so level 1 reads attempts[0].
  GameAnalyticsController::ReportLevel(report, level, Progress().attempts[level - 1], "Delivery");
}

void ReportLevelStart() {
  GameAnalyticsController::LogStartDeliveryLevel(CurrentLevel().level, Progress().ReturnNumberOfCompletedLevels());
  ReportToPublisher(LevelReport::Start);
}

}  // namespace pg::FlowerDelivery
