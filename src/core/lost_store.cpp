/*
 * Rebuilds the player level when the preferences hold none but a garden file or its backup exists:
 * it takes the highest level that the witnesses give, stores it, then passes it to each witness.
 */
#include "core/lost_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/constants_values.h"
#include "core/game_limits.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "engine/log.h"

namespace pg {

void RebuildLostStore(std::span<const RecordWitness> witnesses) {
  using namespace ConstantsValues;
  const bool gardenSaved = SaveLoadManager::CheckFileExistingByFileName(flowerStorageSaveFileName) ||
                           SaveLoadManager::CheckFileExistingByFileName(backupStorageFileName);
  if (Saver::HasKey(highestFlowerLevelKey) || !gardenSaved) return;
  // Witnesses giving 1, 12 and 7 make it 12; with no witnesses it stays 1, and 200 would be cut to
  // 160.
  int level = 1;
  for (const RecordWitness& witness : witnesses) level = std::max(level, witness.level());
  level = std::min(level, Limits::kFlowerLevels);
  Saver::SetData(highestFlowerLevelKey, level);
  for (const RecordWitness& witness : witnesses) witness.tutorials(level);
  Log(
      fmt::format("The preference store was lost: the level {} comes from the records, and its coins and crystals "
                  "are lost",
                  level));
}

}  // namespace pg
