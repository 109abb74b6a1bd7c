#pragma once

#include "core/records/records.h"
#include "events/run/board_state.h"

// Each event stores its board in a record of its own shape. These convert valid records and whole boards.

namespace pg::CommonEventLogic {

BoardState ToBoard(const FruitProgress& record);
BoardState ToBoard(const CactusSaver& record);
BoardState ToBoard(const MushroomProgress& record);
BoardState ToBoard(const VegetableSaver& record);

FruitProgress ToFruitProgress(const BoardState& board);
CactusSaver ToCactusSaver(const BoardState& board);
MushroomProgress ToMushroomProgress(const BoardState& board);
VegetableSaver ToVegetableSaver(const BoardState& board);

}  // namespace pg::CommonEventLogic
