#pragma once

#include <ostream>
#include <vector>

#include "playtest/session.h"

namespace pg::FlowerDelivery {

/// Which upgrades the bot plays with.
enum class Outfit { None, Earned, Full };

struct LevelOutcome {
  int level = 0;
  int stars = 0;
  int score = 0;
  float secondsLeft = 0;
};

/// Plays the level on screen to its end through real input, with at most one drag a second. Like a player who is new
/// to the level, it knows only the orders that the bubbles show.
LevelOutcome PlayDeliveryLevel(Session& session);

/// Starts a game and plays these levels from the map. With `Outfit::Earned` each must have been opened by the one
/// before, the winnings are spent in the upgrade window between levels, and a loss ends the run.
std::vector<LevelOutcome> PlayDeliveryLevels(Outfit outfit, int firstLevel, int lastLevel, std::uint64_t seed = 1);

/// Prints every level's stars and score under each outfit. False when earned upgrades do not win all the levels or
/// full upgrades miss a star.
bool ReportDeliveryPacing(std::ostream& output, std::uint64_t seed);

}  // namespace pg::FlowerDelivery
