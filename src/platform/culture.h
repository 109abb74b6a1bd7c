#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace pg {

/// How a region writes numbers, dates and letter case. Digits are always Latin and the calendar Gregorian.
class Culture {
 public:
  /// A culture such as "de-DE"; the device's own when the name is empty.
  explicit Culture(std::string_view name = {});

  const std::string& name() const { return name_; }

  /// Exactly `decimals` decimals, halves rounded away from zero, no group separators.
  std::string FormatFixed(double value, int decimals) const;
  /// At most `digits` significant digits without trailing zeros; very large and small values as 1.5E+20.
  std::string FormatGeneral(double value, int digits = 15) const;
  /// A finite number with this culture's decimal and group separators.
  std::optional<double> ParseNumber(std::string_view text) const;

  /// Weekday, day, month name and year.
  std::string FormatLongDate(DateTime date) const;
  /// As leniently as this culture's rules allow.
  std::optional<DateTime> ParseLongDate(std::string_view text) const;

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;

 private:
  std::string WithDecimalSeparator(std::string number) const;

  std::string name_;
  char decimalSeparator_ = '.';
  std::string groupSeparator_;
};

/// The day of a long date that some culture wrote: one of `likely` (in that order), or else any that the device
/// knows. Only a culture that writes the day back exactly as given counts, so that a lenient reading cannot take the
/// text for another day.
std::optional<DateTime> FindLongDate(std::string_view text, std::span<const std::string_view> likely);

/// A finite number with "." as its point and an optional sign and exponent, whatever the culture.
std::optional<double> ParseInvariantNumber(std::string_view text);
/// A whole number with an optional sign.
std::optional<int64_t> ParseInteger(std::string_view text);

/// The English name of the device's language, such as "German".
std::string DetectSystemLanguage();

}  // namespace pg
