/*
 * Reads the level from the preferences, 1 by default; PlayerLevel clamps it, so 0 gives 1 and 200
 * gives 160.
 */
#include "core/player_level.h"

#include <algorithm>

#include "core/constants_values.h"
#include "core/game_limits.h"
#include "core/saver.h"

namespace pg {

int StoredPlayerLevel() { return Saver::GetData(ConstantsValues::highestFlowerLevelKey, 1); }

int PlayerLevel() { return std::clamp(StoredPlayerLevel(), 1, Limits::kFlowerLevels); }

}  // namespace pg
