#pragma once

#include "services/analytics/game_analytics_controller.h"

namespace pg::FlowerDelivery {

/// Tells the publisher's analytics about the level being played, with its attempt counter as it stands.
void ReportToPublisher(LevelReport report);
void ReportLevelStart();

}  // namespace pg::FlowerDelivery
