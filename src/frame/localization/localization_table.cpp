/*
 * Loads one language's texts from a CSV resource into a map for lookup by key, with a parallel
 * list that keeps the keys in file order.
 */
#include "frame/localization/localization_table.h"

#include <fmt/format.h>

#include "core/tables/csv_reader.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "frame/localization/localization_manager.h"

namespace pg {

std::optional<LocalizationTable> LocalizationTable::Read(std::string_view language) {
  const auto file = ReadResource(fmt::format("{}{}", LocalizationManager::LocalizationPath, language));
  if (!file) return std::nullopt;

  const CsvGrid grid = CSVReader::SplitCsvGrid(*file);
  LocalizationTable table;
  for (int row = 1; row < grid.rows(); ++row) {
    const std::string& key = grid.Cell(0, row);
    if (key.empty()) continue;
    for (int column = 1; column < grid.columns(); ++column) {
      const std::string& text = grid.Cell(column, row);
      if (text.empty()) continue;
      // The first text found for a key wins. A row "ok", "", "Yes", "No" skips the blank, stores
      // "Yes" and logs the key when it reaches "No". Adding to keys_ on success alone keeps the
      // list free of duplicates.
      if (table.texts_.emplace(key, text).second) {
        table.keys_.push_back(key);
      } else {
        Log(fmt::format("Key {} already exist", key));
      }
    }
  }
  return table;
}

const std::string* LocalizationTable::Find(std::string_view key) const {
  // The result points into texts_, so it must not be used after the table is gone.
  const auto entry = texts_.find(key);
  return entry == texts_.end() ? nullptr : &entry->second;
}

}  // namespace pg
