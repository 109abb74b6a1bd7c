/*
 * Converts between the boards of the events and the records that store them. Fruit and mushroom
 * records keep beds as a grid of levels without merge times; cactus and vegetable records keep
 * parallel lists with a timer for each bed, and share the two templates.
 */
#include "event_variants/board_records.h"

namespace pg::CommonEventLogic {
namespace {

std::vector<BedState> GridBeds(const BedGrid& grid) {
  std::vector<BedState> beds;
  for (const auto& row : grid) {
    for (const int level : row) beds.push_back({level});
  }
  return beds;
}

BedGrid ToGrid(const std::vector<BedState>& beds) {
  BedGrid grid;
  // Beds are taken row by row, the order in which GridBeds reads them. There must be at least as
  // many as the rows hold together, since the iterator is not checked.
  auto bed = beds.begin();
  for (const int length : Limits::kBedGridRows) {
    for (int& level : grid.emplace_back(length)) level = bed++->level;
  }
  return grid;
}

/// A record from before pots could be locked has no flags: the first pot is open, and any that is in use.
std::vector<PotState> Pots(const std::vector<int>& levels, const std::vector<bool>& open) {
  std::vector<PotState> pots;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Without flags, levels 0, 0, 3 open the first and third pots. Otherwise there must be a flag
    // for every level.
    pots.push_back({levels[i], open.empty() ? i == 0 || levels[i] > 0 : open[i]});
  }
  return pots;
}

// Appends, so both lists must come in empty.
void CopyPots(const BoardState& board, std::vector<int>& levels, std::vector<bool>& open) {
  for (const PotState& pot : board.pots) {
    levels.push_back(pot.level);
    open.push_back(pot.open);
  }
}

template <class Record>
BoardState FromTimedRecord(const Record& record) {
  BoardState board{.pots = Pots(record.potLevel, record.openPot)};
  for (std::size_t i = 0; i < record.bedLevels.size(); ++i) {
    BedState& bed = board.beds.emplace_back(BedState{record.bedLevels[i]});
    // A timer on an empty bed is dropped. The three lists share one index and must be equally
    // long.
    if (record.isTimer[i] && bed.level > 0) bed.mergeStart = record.startTime[i];
  }
  return board;
}

template <class Record>
Record ToTimedRecord(const BoardState& board) {
  Record record;
  CopyPots(board, record.potLevel, record.openPot);
  for (const BedState& bed : board.beds) {
    record.bedLevels.push_back(bed.level);
    record.isTimer.push_back(bed.mergeStart.has_value());
    // The default date only keeps the lists aligned; `isTimer` tells whether it counts.
    record.startTime.push_back(bed.mergeStart.value_or(DateTime()));
  }
  return record;
}

}  // namespace

BoardState ToBoard(const FruitProgress& record) {
  return {GridBeds(record.fruitBedLevels), {{record.fruitPotLevel, true}}};
}

BoardState ToBoard(const MushroomProgress& record) {
  return {GridBeds(record.bedLevels), Pots(record.potLevel, record.openPotLevel)};
}

BoardState ToBoard(const CactusSaver& record) { return FromTimedRecord(record); }
BoardState ToBoard(const VegetableSaver& record) { return FromTimedRecord(record); }

// The record has room for one pot, so the board must have at least one and only the first is kept.
FruitProgress ToFruitProgress(const BoardState& board) { return {board.pots.front().level, ToGrid(board.beds)}; }

MushroomProgress ToMushroomProgress(const BoardState& board) {
  MushroomProgress record{.bedLevels = ToGrid(board.beds)};
  CopyPots(board, record.potLevel, record.openPotLevel);
  return record;
}

CactusSaver ToCactusSaver(const BoardState& board) { return ToTimedRecord<CactusSaver>(board); }
VegetableSaver ToVegetableSaver(const BoardState& board) { return ToTimedRecord<VegetableSaver>(board); }

}  // namespace pg::CommonEventLogic
