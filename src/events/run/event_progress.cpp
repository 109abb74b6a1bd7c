#include "events/run/event_progress.h"

#include <algorithm>

#include "core/save_load_manager.h"
#include "core/saver.h"
#include "engine/engine.h"

namespace pg::CommonEventLogic {
namespace {

/// Below this top level, a backup without its main file is not worth restoring.
constexpr int kLevelForBackup = 3;
/// Away from the event, a pot pays out once in two seconds.
constexpr float kOfflinePayoutsPerSecond = 0.5f;

bool IsPastTutorial(const BoardState& board) {
  return std::ranges::any_of(board.pots, [](const PotState& pot) { return pot.level > 0; }) ||
         std::ranges::any_of(board.beds, [](const BedState& bed) { return bed.level > 1; });
}

/// Tells whether a merge began ahead of a clock that has been put back since; such a merge begins now instead.
bool StartMergesByNow(BoardState& board) {
  bool moved = false;
  for (BedState& bed : board.beds) moved |= bed.mergeStart && MoveBackToNow(*bed.mergeStart);
  return moved;
}

/// The highest level whose reward the board proves paid. A timed merge under way has reached only the level that it
/// merges; its own is reached, and paid, when it ends.
int HighestReached(const BoardState& board) {
  int level = 0;
  for (const BedState& bed : board.beds) level = std::max(level, bed.mergeStart ? bed.level - 1 : bed.level);
  for (const PotState& pot : board.pots) level = std::max(level, pot.level);
  return level;
}

}  // namespace

void EventProgress::Load() {
  board_.reset();
  const bool hasMain = SaveLoadManager::CheckFileExistingByFileName(rules_.files.main);
  const bool hasBackup = SaveLoadManager::CheckFileExistingByFileName(rules_.files.backup) &&
                         Saver::GetData(rules_.progress.topLevel) >= kLevelForBackup;
  if (!hasMain && !hasBackup) return;
  if (Saver::HasKey(rules_.schedule.finishDate)) return ResetProgress();
  board_ = rules_.files.load(!hasMain);
  if (board_ && StartMergesByNow(*board_)) rules_.files.save(*board_, false);
  // The game may have died between storing the board and the flag, and the tutorial cannot be played on such a board.
  if (board_ && IsPastTutorial(*board_)) Saver::SetFlag(rules_.progress.tutorialCompleted);
  // Likewise the top level, when the store that held it was lost with the garden's level: the rewards of the levels on
  // the board would pay again.
  const int reached = board_ ? HighestReached(*board_) : 0;
  if (reached > 1 && !Saver::HasKey(rules_.progress.topLevel)) Saver::SetData(rules_.progress.topLevel, reached);
  // A period that a kill left open is settled when it ends, as any other.
  if (!Saver::HasKey(rules_.progress.exitDate)) RememberDate();
}

void EventProgress::SaveProgress(BoardState board, bool isBackup) {
  board_ = std::move(board);
  rules_.files.save(*board_, isBackup);
}

void EventProgress::ResetProgress() {
  board_.reset();
  const ProgressKeys& keys = rules_.progress;
  for (const std::string_view key : {keys.topLevel, keys.exitDate, keys.potVideos}) Saver::DeleteKey(key);
  Saver::SetDouble(keys.balance, kStartingBalance);
  SaveLoadManager::DeleteFile(rules_.files.main);
  SaveLoadManager::DeleteFile(rules_.files.backup);
}

void EventProgress::RememberDate() { Saver::SetOfflineIncomeData(rules_.progress.exitDate, DateTime::Now()); }

void EventProgress::CountOfflineIncome() {
  const ProgressKeys& keys = rules_.progress;
  const std::optional<DateTime> exitDate = Saver::GetOfflineIncomeData(keys.exitDate);
  const std::optional<double> balance = Saver::FindDouble(keys.balance);
  if (exitDate && balance) {
    const double total = *balance + ReturnOfflineIncome(SecondsSince(*exitDate) * kOfflinePayoutsPerSecond);
    for (const double value : {*balance, total}) Log(fmt::format("{} nutsValue", value));
    Saver::SetDouble(keys.balance, total);
    Log(fmt::format("{} nut saved ", total));
  }
  Saver::DeleteKey(keys.exitDate);
}

double EventProgress::ReturnOfflineIncome(float time) const {
  if (!board_) return 0;
  double income = 0;
  for (const PotState& pot : board_->pots) {
    if (pot.level > 0) income += rules_.table().performance[pot.level - 1] * time;
  }
  return income;
}

}  // namespace pg::CommonEventLogic
