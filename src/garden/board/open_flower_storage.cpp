/*
 * Moves the board between three places: the saved files, `record_` and the live slots. At the
 * start the record is loaded, repaired if needed and built into slots and flowers; from then on a
 * save reads the slots back into the record before writing it. A reset turns this round for a
 * while: `ResetProgress` writes a new record while the old flowers are still in sight, and
 * `DestroyAndCreateFlowersForReset` later builds the slots from it. `slotsAreCurrent_` tells which
 * of the two, slots or record, holds the truth.
 */
#include "garden/board/open_flower_storage.h"

#include <span>

#include "core/constants_values.h"
#include "core/main_mode_save_load.h"
#include "core/records/total_cloud_saver.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "frame/asset_loader_system.h"
#include "garden/board/slot_groups.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/flower/spawn_flower_controller.h"
#include "progression/boosters/rewind_time_system.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_player_system.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

constexpr double kFirstBackupSeconds = 20;
constexpr double kBackupSeconds = 180;
constexpr int kStartingBeds = 2;

const std::vector<Flowerbed*>& Beds() { return FlowerbedsController::instance->flowersbedsArray; }
const std::vector<FlowerPot*>& Pots() { return FlowerPotsController::instance->flowersPotsArray; }

std::vector<FlowerStorage*> AllSlots() {
  std::vector<FlowerStorage*> slots(Beds().begin(), Beds().end());
  slots.insert(slots.end(), Pots().begin(), Pots().end());
  return slots;
}

/// Opens the first locked slot from index `first` on; false if there is none.
bool OpenFirstLocked(const auto& slots, int first, std::span<const int> skipped = {}) {
  for (int i = first; i < std::ssize(slots); ++i) {
    // Skipped indexes stay locked even when they are the only locked ones left, and the caller
    // then gets false.
    if (slots[i]->state.isOpen || std::ranges::count(skipped, i)) continue;
    slots[i]->state.UnlockStorage();
    return true;
  }
  return false;
}

void OpenExtraSlot(const auto& slots, int first, std::span<const int> vipSlots) {
  // The first try leaves the VIP slots alone, so that an extra slot does not use up one that the
  // best offer opens.
  if (OpenFirstLocked(slots, first, vipSlots)) return;
  // A cloud restore can lock the VIP slots of a player who owns the best offer, which is then no longer on sale.
  if (Saver::HasKey(ConstantsValues::bestOfferBoughtKey)) OpenFirstLocked(slots, first);
}

/// Gives a board from an older version its missing beds, locked and empty.
void Widen(FlowerStorageSaver& board) {
  // `resize` keeps the entries that are there and adds false or 0 for the new ones. Code below
  // indexes these lists up to the limits without checks, so a board from outside must pass through
  // here first.
  board.flowerbedsOpened.resize(Limits::kFlowerbeds);
  board.flowerbedsIsBusy.resize(Limits::kFlowerbeds);
  board.flowerbedsFlowerLevel.resize(Limits::kFlowerbeds);
  board.isBoxes.resize(Limits::kFlowerbeds);
  board.flowerPotsOpened.resize(Limits::kFlowerPots);
  board.flowerPotsIsBusy.resize(Limits::kFlowerPots);
  board.flowerPotsFlowerLevel.resize(Limits::kFlowerPots);
}

/// The game died after storing the first merge's board and before storing the new level. The tutorial would ask for
/// that merge again, of a single flower, so the player begins anew.
bool IsHalfSavedFirstMerge(const FlowerStorageSaver& board) {
  // A new game has two flowers of level 1. Their merge leaves one busy bed with a flower of level
  // 2, while the stored highest level is still 1; that combination is what is looked for.
  return !Saver::HasKey(ConstantsValues::mergeTutKey) && LevelController::HighestFlowerLevel() == 1 &&
         std::ranges::count(board.flowerbedsIsBusy, true) == 1 &&
         std::ranges::count(board.flowerbedsFlowerLevel, 2) == 1;
}

void Restore(FlowerStorage& slot, bool isOpen, bool isBusy, int level) {
  // A slot is unlocked here but not locked again: one that is already open stays open when the
  // record says otherwise.
  if (isOpen) slot.state.UnlockStorage();
  slot.state.isBusy = isBusy;
  // A slot that is not busy gets level 0 whatever the record holds, and `BuildFromRecord` takes 0
  // to mean that nothing is to be planted.
  slot.state.currentFlowerLevelIn = isBusy ? level : 0;
}

void Replant(const FlowerStorage& slot) {
  slot.object().Get<SpawnFlowerController>()->SpawnFlowersAtStart(slot.state.currentFlowerLevelIn);
}

}  // namespace

// Beds 0 and 1 are open with a flower of level 1 each, which is just enough for the first merge.
// All other slots are locked and empty.
FlowerStorageSaver OpenFlowerStorage::DefaultBoard() {
  FlowerStorageSaver board;
  Widen(board);
  for (int i = 0; i < kStartingBeds; ++i) {
    board.flowerbedsOpened[i] = board.flowerbedsIsBusy[i] = true;
    board.flowerbedsFlowerLevel[i] = 1;
  }
  return board;
}

void OpenFlowerStorage::OnStart() {
  LoadRecord();
  BuildFromRecord();
  Every(kFirstBackupSeconds, kBackupSeconds, [this] { SetOpenedAndBusyFlowerBedForSaving(true); });
}

void OpenFlowerStorage::LoadRecord() {
  // Loading has read the main file or, failing that, the backup.
  const auto& saved = MainModeSaveLoad::instance->savedStorageProgress;
  if (saved && !IsHalfSavedFirstMerge(*saved)) {
    record_ = *saved;
    Widen(record_);
  } else {
    // With both files lost, the player keeps at least the slots that the level has earned.
    const int level = LevelController::HighestFlowerLevel();
    record_ = DefaultBoard();
    // `fill_n` only sets the first entries to true, so the two starting beds stay open even if the
    // count for the level is lower. The flowers are those of a new game.
    std::fill_n(record_.flowerbedsOpened.begin(), LevelUpRewardController::CountFlowerbedsAtLevel(level), true);
    std::fill_n(record_.flowerPotsOpened.begin(), LevelUpRewardController::CountFlowerpotsAtLevel(level), true);
  }
  // The record differs from `saved` if it was widened, replaced, or if nothing was loaded at all.
  // A missing main file means that the board came from the backup, so the main file is written
  // anew.
  if (record_ != saved || !SaveLoadManager::CheckFileExistingByFileName(ConstantsValues::flowerStorageSaveFileName)) {
    WriteMainFile();
  }
}

// The state of all slots is set before the first flower is planted, so code that runs during
// planting does not meet a half-restored board.
void OpenFlowerStorage::BuildFromRecord() {
  for (int i = 0; i < Limits::kFlowerbeds; ++i) {
    Restore(*Beds()[i], record_.flowerbedsOpened[i], record_.flowerbedsIsBusy[i], record_.flowerbedsFlowerLevel[i]);
  }
  for (int i = 0; i < Limits::kFlowerPots; ++i) {
    Restore(*Pots()[i], record_.flowerPotsOpened[i], record_.flowerPotsIsBusy[i], record_.flowerPotsFlowerLevel[i]);
  }
  for (int i = 0; i < Limits::kFlowerbeds; ++i) {
    Flowerbed& bed = *Beds()[i];
    if (bed.state.currentFlowerLevelIn == 0) continue;
    if (record_.isBoxes[i]) {
      SpawnFlowersBox::instance->SpawnFlowerBox(bed.state.currentFlowerLevelIn, bed);
    } else {
      Replant(bed);
    }
  }
  for (const FlowerPot* pot : Pots()) {
    if (pot->state.currentFlowerLevelIn > 0) Replant(*pot);
  }
  // Set only after planting: a save made earlier, during the first build or a rebuild after
  // `ResetProgress`, writes the record as it is and does not overwrite it from unfinished slots.
  slotsAreCurrent_ = true;
  LevelPlayerSystem::InvokeChangeLevelProgress();
  RewindBtnController::instance->CheckExistedFlowerInFlowerPotsForRewindTime();
}

void OpenFlowerStorage::ReadSlots() {
  for (int i = 0; i < Limits::kFlowerbeds; ++i) {
    const OpeningStorage& bed = Beds()[i]->state;
    record_.flowerbedsOpened[i] = bed.isOpen;
    record_.flowerbedsIsBusy[i] = bed.isBusy;
    record_.flowerbedsFlowerLevel[i] = bed.isBusy ? bed.currentFlowerLevelIn : 0;
    // An empty bed keeps its former box flag in the record. That has no effect on a rebuild, which
    // passes over beds of level 0 before it looks at the flag.
    if (bed.isBusy) record_.isBoxes[i] = bed.isBox;
  }
  for (int i = 0; i < Limits::kFlowerPots; ++i) {
    const OpeningStorage& pot = Pots()[i]->state;
    record_.flowerPotsOpened[i] = pot.isOpen;
    record_.flowerPotsIsBusy[i] = pot.isBusy;
    record_.flowerPotsFlowerLevel[i] = pot.isBusy ? pot.currentFlowerLevelIn : 0;
  }
}

void OpenFlowerStorage::SetOpenedAndBusyFlowerBedForSaving(bool isBackup) {
  if (slotsAreCurrent_) ReadSlots();
  if (isBackup) {
    SaveLoadManager::SaveFlowerStorageDataBackup(record_);
  } else {
    WriteMainFile();
  }
}

void OpenFlowerStorage::WriteMainFile() {
  SaveLoadManager::SaveFlowerStorageData(record_);
  // Keeps the copy in memory in step with the record, as `LoadRecord` takes the board from there
  // and not from the file.
  MainModeSaveLoad::instance->savedStorageProgress = record_;
}

void OpenFlowerStorage::SaveBothFiles() {
  SetOpenedAndBusyFlowerBedForSaving(false);
  SetOpenedAndBusyFlowerBedForSaving(true);
}

void OpenFlowerStorage::OpenNewFlowerbedsAndFlowerPots() {
  const int level = LevelController::HighestFlowerLevel();
  // The search begins at bed 1, because bed 0 is open from the start. The level is noted only if a
  // bed was really opened.
  if (LevelUpRewardController::CheckIfCurrentLevelOpenFlowerbed() && OpenFirstLocked(Beds(), 1)) {
    lastOpenedFlowerbed = level;
  }
  if (LevelUpRewardController::CheckIfCurrentLevelOpenFlowerpot()) {
    // At level 3 with one earned pot two more open; with any other number of earned pots, or at
    // another level, it is one.
    const int count = level == kTwoPotsLevel && FlowerPotsController::instance->CountEarnedFlowerpots() == 1 ? 2 : 1;
    if (level == kTwoPotsLevel) countOfOpenedFlowerpotsOn3Lvl = count;
    for (int i = 0; i < count; ++i) {
      if (OpenFirstLocked(Pots(), 0)) lastOpenedFlowerpot = level;
    }
  }
  SetOpenedAndBusyFlowerBedForSaving();
}

void OpenFlowerStorage::OpenExtraFlowerbed() {
  OpenExtraSlot(Beds(), 1, FlowerbedsController::kVipBeds);
  SaveBothFiles();
}

void OpenFlowerStorage::OpenExtraFlowerpot() {
  OpenExtraSlot(Pots(), 0, FlowerPotsController::kVipPots);
  SaveBothFiles();
}

void OpenFlowerStorage::OpenFlowerbedsByVIPMembership() {
  // Unlocking an open slot again changes nothing, so it does not matter which of these were open
  // before.
  for (const int index : FlowerbedsController::kVipBeds) Beds()[index]->state.UnlockStorage();
  for (const int index : FlowerPotsController::kVipPots) Pots()[index]->state.UnlockStorage();
  SaveBothFiles();
}

int OpenFlowerStorage::CountOpenedFlowerbeds() const { return FlowerbedsController::instance->CountOpenedFlowerbeds(); }

// The order matters: the slots are emptied, the open flags are read from them, and a starting
// board is laid over those flags. With five beds open, the new record has five open beds, flowers
// of level 1 in beds 0 and 1, and nothing in the others.
void OpenFlowerStorage::ResetProgress() {
  for (FlowerStorage* slot : AllSlots()) {
    slot->ResetData();
    for (Touchable* old : slot->parentForFlowers.GetAllInChildren<Touchable>()) old->interactable = false;
  }
  ReadSlots();
  FlowerStorageSaver fresh = DefaultBoard();
  fresh.flowerbedsOpened = record_.flowerbedsOpened;
  fresh.flowerPotsOpened = record_.flowerPotsOpened;
  record_ = std::move(fresh);
  // Must come before the save below. Otherwise `ReadSlots` would replace the new record with the
  // emptied slots, and the starting flowers would be lost.
  slotsAreCurrent_ = false;
  // The second climb opens nothing anew, so its level-up windows must not say so.
  lastOpenedFlowerbed = lastOpenedFlowerpot = 0;
  SaveBothFiles();
  LevelPlayerSystem::InvokeChangeLevelProgress();
}

// Relies on the record that `ResetProgress` prepared. The old flowers must be gone before the
// rebuild, which puts new ones under the same parents.
void OpenFlowerStorage::DestroyAndCreateFlowersForReset() {
  for (FlowerStorage* slot : AllSlots()) {
    slot->ResetData();
    slot->DestroyForReset();
  }
  AssetLoaderSystem::instance->CleanFlowersForReset();
  BuildFromRecord();
}

bool OpenFlowerStorage::SetNewStorageData(const TotalCloudSaver& cloudSaver) {
  FlowerStorageSaver board = cloudSaver.Board();
  Widen(board);
  // The backup is written only if the main file was. `record_` is left alone, so the new board
  // takes effect when the garden is next loaded.
  return SaveLoadManager::SaveFlowerStorageData(board) && SaveLoadManager::SaveFlowerStorageDataBackup(board);
}

}  // namespace pg
