/*
 * Cuts a table's text into lines at line feeds, then each line into fields, and keeps the result
 * as a grid of strings. Numbers are parsed only when a cell is asked for, so the caller chooses
 * strict or lenient reading for each one. Rows and columns count from 0, and lines may differ in
 * length.
 */
#include "core/tables/csv_reader.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/platform.h"

namespace pg {
namespace {

constexpr auto kSeparators = ",\r\n";
constexpr size_t kNone = std::string_view::npos;

/// The position of the quote that closes the field opened by `text`'s first character, if the field is a quoted one.
size_t ClosingQuote(std::string_view text) {
  // In "a""b",c the pair at 2 and 3 is skipped and the quote at 5, with a comma after it, closes
  // the field.
  if (!text.starts_with('"')) return kNone;
  // When the line ends before a single quote, the first quote of the last pair closes the field.
  size_t closing = kNone;
  for (size_t i = text.find('"', 1); i != kNone; i = text.find('"', i + 2)) {
    if (i > 1) closing = i;
    if (i + 1 == text.size() || text[i + 1] != '"') break;
  }
  return closing;
}

void UndoubleQuotes(std::string& field) {
  // The search resumes after the quote that was kept, so four quotes in a row become two, not one.
  for (size_t i = field.find("\"\""); i != kNone; i = field.find("\"\"", i + 1)) field.erase(i, 1);
}

}  // namespace

CsvGrid::CsvGrid(std::vector<std::vector<std::string>> lines) : lines_(std::move(lines)) {
  for (const auto& line : lines_) columns_ = std::max(columns_, static_cast<int>(line.size()));
}

bool CsvGrid::Has(int column, int row) const {
  return row >= 0 && row < std::ssize(lines_) && column >= 0 && column < std::ssize(lines_[row]);
}

const std::string& CsvGrid::Cell(int column, int row) const {
  // Static, so that the reference returned for an absent cell stays valid.
  static const std::string kAbsent;
  return Has(column, row) ? lines_[row][column] : kAbsent;
}

std::optional<double> CsvGrid::StrictDecimal(int column, int row) const {
  std::string text = Cell(column, row);
  // "1,5" gives 1.5, while "1.5" is refused rather than read in another notation.
  if (text.find('.') != kNone) return std::nullopt;
  std::ranges::replace(text, ',', '.');
  return ParseInvariantNumber(text);
}

double CsvGrid::LenientDecimal(int column, int row) const {
  return CurrentCulture().ParseNumber(Cell(column, row)).value_or(0);
}

int CsvGrid::LenientInteger(int column, int row) const {
  const int64_t value = ParseInteger(Cell(column, row)).value_or(0);
  // A number too large for an int becomes 0 and is not clamped.
  return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

CsvGrid CSVReader::LoadGrid(std::string_view path) {
  const auto text = ReadResource(path);
  if (!text) ReportFault("missing table " + std::string(path));
  return text ? SplitCsvGrid(*text) : CsvGrid();
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::vector<std::string>> lines;
  // The bound is inclusive, so a text that ends in a line feed gets an empty last line, and an
  // empty text has one line.
  for (size_t start = 0; start <= csvText.size();) {
    const size_t end = std::min(csvText.find('\n', start), csvText.size());
    lines.push_back(SplitCsvLine(csvText.substr(start, end - start)));
    std::ranges::for_each(lines.back(), UndoubleQuotes);
    start = end + 1;
  }
  return CsvGrid(std::move(lines));
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    size_t used = 0;
    if (const size_t closing = ClosingQuote(line); closing != kNone) {
      fields.emplace_back(line.substr(1, closing - 1));
      used = closing + 1;
    } else {
      used = std::min(line.find_first_of(kSeparators), line.size());
      fields.emplace_back(line.substr(0, used));
    }
    // An empty field before a line break uses up the break.
    if (used == 0 || line.substr(used).starts_with(',')) ++used;
    line.remove_prefix(used);
  }
  return fields;
}

}  // namespace pg
