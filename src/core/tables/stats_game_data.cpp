/*
 * Loads the balance tables from text resources into holders that live as long as this object. The
 * event tables are read on creation and also published through AllData; the garden table waits for
 * LoadFlowerData and is reached only through this class.
 */
#include "core/tables/stats_game_data.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace pg {
namespace {

constexpr auto kFlowerDataPath = "FlowersData/FlowersData";
constexpr auto kFlowerDataNewPath = "FlowersData/FlowersDataNew";
constexpr auto kFruitDataPath = "FlowersData/FruitData";
constexpr auto kCactusDataPath = "FlowersData/CactusData";
constexpr auto kMushroomDataPath = "FlowersData/MushroomData";
constexpr auto kVegetableDataPath = "FlowersData/VegetableData";

template <class Table>
const Table& LoadEventTable(const std::shared_ptr<Table>& table, std::string_view path) {
  *table = Table();
  table->Read(CSVReader::LoadGrid(path));
  // The type is named because it cannot be deduced from a pointer to a non-const table.
  AllData::SetData<Table>(table);
  return *table;
}

}  // namespace

void StatsGameData::OnCreate() {
  LoadFruitGameData();
  LoadCactusData();
  LoadMushroomData();
  LoadVegetableData();
}

void StatsGameData::LoadFlowerData(std::string_view flowerBalanceBranch, std::string_view defaultBranch) {
  Log(fmt::format("{} GameAnalyticsController.instance.flowerBalanceBranch", flowerBalanceBranch));
  const bool isDefault = flowerBalanceBranch == defaultBranch;
  LoadFlowersGameData(isDefault ? kFlowerDataPath : kFlowerDataNewPath);
  if (!isDefault) Log("LOAD NEW FLOWER DATA");
}

void StatsGameData::LoadFlowersGameData(std::string_view path) {
  flowerStats_ = {};
  flowerStats_.Read(CSVReader::LoadGrid(path));
  // Set whatever Read returned: it tells that a load has run, not that each column was good.
  hasFlowerStats_ = true;
}

const FruitStatsHolder& StatsGameData::LoadFruitGameData() { return LoadEventTable(fruitStats_, kFruitDataPath); }
const CactusStatsHolder& StatsGameData::LoadCactusData() { return LoadEventTable(cactusStats_, kCactusDataPath); }
const MushroomStatHolder& StatsGameData::LoadMushroomData() {
  return LoadEventTable(mushroomStats_, kMushroomDataPath);
}
const VegetableStatsHolder& StatsGameData::LoadVegetableData() {
  return LoadEventTable(vegetableStats_, kVegetableDataPath);
}

}  // namespace pg
