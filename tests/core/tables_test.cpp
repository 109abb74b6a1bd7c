/*
 * Compares the CSV splitter with a regular expression, then feeds its grids to the flower tables
 * and to the balance files in the resources. A grid is addressed by column first and row second,
 * both from zero, and row 0 is the header, so level 1 is row 1 of a grid but index 0 of a table.
 */
#include <regex>

#include "core/game_limits.h"
#include "core/tables/stats_holders.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/test_platform.h"

namespace pg {
namespace {

using TablesTest = PlatformFixture;

TEST(CsvReader, SplitsEveryShortLineAsTheFieldPatternDoes) {
  const std::regex pattern(R"re((?:((?=[,\r\n]+))|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
  std::vector<std::string> lines = {""};
  // The list grows while it is walked: a line shorter than six characters adds its four
  // extensions, which gives 1 + 4 + 16 + ... + 4096 = 5461 lines. Each is copied out first,
  // because push_back may move the strings.
  for (size_t next = 0; next < lines.size(); ++next) {
    const std::string line = lines[next];
    std::vector<std::string> expected;
    std::smatch match;
    // An empty match consumes nothing, so the search then steps one character on, or it would
    // never end. For "a\r" this yields "a" and then an empty field for the \r.
    for (auto from = line.cbegin(); from != line.cend() && std::regex_search(from, line.cend(), match, pattern);) {
      expected.push_back(match.str(2) + match.str(3));
      from = match[0].second + (match.length() == 0);
    }
    ASSERT_EQ(CSVReader::SplitCsvLine(line), expected) << line;
    if (line.size() == 6) continue;
    for (const char c : {'a', ',', '"', '\r'}) lines.push_back(line + c);
  }
}

TEST(CsvReader, TheGridHasAbsentCellsAnExtraRowAndSingleQuotes) {
  const CsvGrid grid = CSVReader::SplitCsvGrid("h1,h2\n1,\"x,\"\"y\"\"\",3");
  EXPECT_EQ(grid.columns(), 3);
  EXPECT_EQ(grid.rows(), 3);
  EXPECT_FALSE(grid.Has(2, 0));
  EXPECT_FALSE(grid.Has(0, 2));
  EXPECT_EQ(grid.Cell(1, 1), "x,\"y\"");
}

TEST_F(TablesTest, TheGardenTableReadsTheSameUnderAnyCulture) {
  for (const char* culture : {"en-US", "de-DE", "ar"}) {
    Restart(culture);
    FlowerStatsHolder table;
    // The rows end in 12,10 and 12,15, and the expected counts of 0 and 3 are the differences,
    // held at zero when negative. The word "oops" reads as 0 without failing the table.
    EXPECT_TRUE(table.Read(
        CSVReader::SplitCsvGrid("header\n1500,\"2,5\",3,15E+29,oops,\"0,5\",7,1,12,10\r\n1,1,1,1,1,1,1,1,12,15\r\n")));
    EXPECT_EQ(table.price[0], 1500);
    EXPECT_EQ(table.performance[0], 2.5);
    EXPECT_EQ(table.prizeWOFSoftCurrencySmallPack[0], 1.5e30);
    EXPECT_EQ(table.prizeWOFSoftCurrencyBigPack[0], 0);
    EXPECT_EQ(table.countOfFlowerLevelBoughtByCrystals[0], 0);
    EXPECT_EQ(table.countOfFlowerLevelBoughtByCrystals[1], 3);
  }
}

TEST_F(TablesTest, SurplusRowsAreIgnoredAndAPointInAStrictCellStopsTheTable) {
  std::string text = "header\n";
  for (int level = 1; level <= 25; ++level) text += std::to_string(level) + ",1,1,1,1,1,1,1,60\n";
  StatsHolder table;
  EXPECT_TRUE(table.Read(CSVReader::SplitCsvGrid(text)));
  EXPECT_EQ(table.price[19], 20);
  EXPECT_EQ(table.mergeTime[19], 60);

  // Starts from a fresh table, since the rows above left a 1 in this column, which would hide that
  // the failed read stopped before storing it.
  table = {};
  EXPECT_FALSE(table.Read(CSVReader::SplitCsvGrid("header\n5,2.5,3")));
  EXPECT_EQ(table.price[0], 5);
  EXPECT_EQ(table.frequency[0], 0);
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TablesTest, EveryBalanceTableHasOneRowPerLevelAndNoLineFeedAfterTheLast) {
  // A line feed after the last row would give the grid an empty row of its own, read as one level too many.
  const std::pair<const char*, int> tables[] = {
      {"FlowersData/FlowersData", Limits::kFlowerLevels}, {"FlowersData/FlowersDataNew", Limits::kFlowerLevels},
      {"FlowersData/FruitData", Limits::kEventLevels},    {"FlowersData/CactusData", Limits::kEventLevels},
      {"FlowersData/MushroomData", Limits::kEventLevels}, {"FlowersData/VegetableData", Limits::kEventLevels}};
  for (const auto& [path, levels] : tables) {
    SCOPED_TRACE(path);
    const std::optional<std::string> text = ReadResource(path);
    // Ends the test on a missing or empty resource, because back() of an empty string is
    // undefined.
    ASSERT_TRUE(text && !text->empty());
    EXPECT_NE(text->back(), '\n');
    const CsvGrid grid = CSVReader::SplitCsvGrid(*text);
    EXPECT_EQ(grid.rows(), 1 + levels + 1) << "a header, the levels and the grid's absent last row";
    for (int row = 1; row <= levels; ++row) EXPECT_FALSE(grid.Cell(0, row).empty()) << "row " << row;
  }
}

}  // namespace
}  // namespace pg
