#pragma once

#include <map>
#include <string>

#include "core/tables/csv_reader.h"

/// The short text of an amount: "12.0", "1.5K". It is empty for an amount beyond the suffix table, infinity included.
namespace pg::BigSumFormatter {

std::string FormatEveryThirdPower(double target);
/// Below 1000 without decimals.
std::string FormatEveryThirdPower(int target);

/// Suffixes by the number of divisions by one thousand, written in decimal.
using SuffixTable = std::map<std::string, std::string>;

SuffixTable ParseFile(const CsvGrid& grid);
SuffixTable LoadBigNumbersFileFormatter();
/// The table in use, loaded when first asked for.
SuffixTable& BigNumberDictionary();

}  // namespace pg::BigSumFormatter
