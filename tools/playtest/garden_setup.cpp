/*
 * Builds a garden save from a short description and stores it with the tutorial flags and
 * balances, ready for the next start. Scripts give their slots as text, which ParseSlots turns
 * into the same signed levels that BoardOf reads.
 */
#include "playtest/garden_setup.h"

#include <sstream>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

FlowerStorageSaver BoardOf(const GardenSetup& setup) {
  FlowerStorageSaver board;
  for (int i = 0; i < Limits::kFlowerbeds; ++i) {
    const bool named = i < std::ssize(setup.beds);
    const int level = named ? setup.beds[i] : 0;
    // A slot that is named opens even if the level has not earned it; one that is earned but not
    // named is open and empty.
    board.flowerbedsOpened.push_back(named || i < LevelUpRewardController::CountFlowerbedsAtLevel(setup.level));
    // The sign carries the box: -12 is stored as busy, level 12 and a box, 15 as busy without a
    // box, and 0 as an empty bed.
    board.flowerbedsIsBusy.push_back(level != 0);
    board.flowerbedsFlowerLevel.push_back(std::abs(level));
    board.isBoxes.push_back(level < 0);
  }
  for (int i = 0; i < Limits::kFlowerPots; ++i) {
    const bool named = i < std::ssize(setup.pots);
    const int level = named ? setup.pots[i] : 0;
    board.flowerPotsOpened.push_back(named || i < LevelUpRewardController::CountFlowerpotsAtLevel(setup.level));
    board.flowerPotsIsBusy.push_back(level != 0);
    board.flowerPotsFlowerLevel.push_back(level);
  }
  return board;
}

}  // namespace

void SetUpGarden(Session& session, const GardenSetup& setup) {
  // This is checked before anything is written, so a refused call leaves the save as it was.
  if (session.running()) throw PlayError("a garden is set up before the game starts");
  session.WithPreferences([&setup](Preferences&) {
    using namespace ConstantsValues;
    // The board goes first, so that one which cannot be saved throws before any flag or balance is
    // set.
    if (!SaveLoadManager::SaveFlowerStorageData(BoardOf(setup))) throw PlayError("that is no valid board");
    for (const auto key :
         {mergeTutKey, earnTutKey, buyFlowerTutKey, openBoxesTutKey, spinWOFTutKey, openRewindTutKey, tryRewindTutKey,
          openAccelerationTutKey, tryAccelerationTutKey, claimQuestsTutKey, clickIncomeTutKey}) {
      Saver::SetFlag(key);
    }
    Saver::SetData(highestFlowerLevelKey, setup.level);
    if (setup.coins != 0) Saver::SetDouble(totalSoftValueKey, setup.coins);
    if (setup.crystals != 0) Saver::SetData(totalHardValueKey, setup.crystals);
  });
}

std::vector<int> ParseSlots(std::string_view text) {
  std::string signedLevels(text);
  // A minus sign lets the stream read a box as a plain negative number: "15 0 b12" becomes 15, 0,
  // -12, just what Box(12) gives.
  std::ranges::replace(signedLevels, 'b', '-');
  std::istringstream words(signedLevels);
  std::vector<int> levels;
  for (int level = 0; words >> level;) levels.push_back(level);
  // The loop also stops at a word that is no number. Then the stream is not at its end, which
  // tells "15 x" from a list read in full.
  if (!words.eof()) throw PlayError(fmt::format("\"{}\" is not a list of levels", text));
  return levels;
}

}  // namespace pg
