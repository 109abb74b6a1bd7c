#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace pg::soak {

/// A saved game for the random player to begin with.
struct Start {
  std::string name;
  /// Writes it into the data folder of a session that is not running.
  std::function<void(Session&, Random&)> write;
  /// The player is drawn to buttons whose paths hold one of these, which lead to what the save is meant for.
  std::vector<std::string> leads;
};

const std::vector<Start>& Starts();

}  // namespace pg::soak
