#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

/// The cells of a comma-separated text by column and row. It has one row more than the text has lines.
class CsvGrid {
 public:
  CsvGrid() = default;
  explicit CsvGrid(std::vector<std::vector<std::string>> lines);

  int columns() const { return columns_; }
  int rows() const { return static_cast<int>(lines_.size()) + 1; }

  /// False beyond the last field of a line.
  bool Has(int column, int row) const;
  /// Empty for an absent cell.
  const std::string& Cell(int column, int row) const;

  /// A number written with a decimal comma, whatever the culture; a point is not accepted.
  std::optional<double> StrictDecimal(int column, int row) const;
  /// A number in the device's culture; 0 for anything else.
  double LenientDecimal(int column, int row) const;
  int LenientInteger(int column, int row) const;

 private:
  std::vector<std::vector<std::string>> lines_;
  int columns_ = 0;
};

/// Splits comma-separated text. A quoted field may hold commas and doubled quotes, but no line feed.
namespace CSVReader {

/// The text resource at the path, split. A missing one is reported as a fault and gives a grid without cells.
CsvGrid LoadGrid(std::string_view path);
CsvGrid SplitCsvGrid(std::string_view csvText);
/// Doubled quotes stay doubled here; only the grid undoes them.
std::vector<std::string> SplitCsvLine(std::string_view line);

}  // namespace CSVReader
}  // namespace pg
