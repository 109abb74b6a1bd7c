/*
 * Formats and parses numbers, dates and letter case by a culture's rules, with ICU supplying the
 * locale data. A Culture reads its separators once, on construction; its number methods work on
 * plain text with "." and swap the separators in or out at the edges. Dates pass through a
 * full-length ICU format pinned to GMT. FindLongDate tries culture after culture until one writes
 * the given text back unchanged.
 */
#include "platform/culture.h"

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_set>

namespace pg {
namespace {

constexpr auto kDefaultCulture = "en-US";
/// The decimal digits that a double holds for certain.
constexpr int kReliableDigits = 15;
// 0.00001 is still written out; 0.000001 becomes 1E-06.
constexpr int kSmallestFixedExponent = -5;

std::string Utf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

/// The first of the variables that is set, as a language tag: "de_DE.UTF-8" gives "de-DE".
std::string TagFromEnvironment(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with a value decides, even if it is "C",
    // which gives the default culture.
    if (!value || !*value) continue;
    std::string tag(value);
    // The colon matters for LANGUAGE, which may list several: "de_AT:de" gives "de-AT".
    tag = tag.substr(0, tag.find_first_of(".@:"));
    std::ranges::replace(tag, '_', '-');
    return tag.empty() || tag == "C" || tag == "POSIX" ? kDefaultCulture : tag;
  }
  return kDefaultCulture;
}

icu::Locale LocaleOf(const std::string& tag) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status)) locale = icu::Locale::getUS();
  // ICU calls do nothing when handed a failed status, so it is cleared before the keywords are
  // set.
  status = U_ZERO_ERROR;
  locale.setKeywordValue("numbers", "latn", status);
  locale.setKeywordValue("calendar", "gregorian", status);
  return locale;
}

std::unique_ptr<icu::DateFormat> LongDateFormat(const std::string& tag) {
  std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, LocaleOf(tag)));
  // FormatDay passes midnight as a UTC moment; in a zone west of Greenwich it would print the day
  // before.
  format->setTimeZone(*icu::TimeZone::getGMT());
  return format;
}

std::string FormatDay(const icu::DateFormat& format, DateTime date) {
  icu::UnicodeString text;
  return Utf8(format.format(static_cast<UDate>(date.Date().UnixSeconds()) * 1000, text));
}

std::optional<DateTime> ParseDay(const icu::DateFormat& format, std::string_view text) {
  const auto source = icu::UnicodeString::fromUTF8(text);
  icu::ParsePosition position;
  const UDate milliseconds = format.parse(source, position);
  // The position stays at 0 when nothing could be read, and stops short of the end when text is
  // left over; both are refused.
  if (position.getIndex() == 0 || position.getIndex() != source.length()) return std::nullopt;
  // Half a day is added before the time is cut off, which rounds to the nearest midnight: 23:00
  // gives the next day, 00:00 its own.
  return DateTime(DateTime::FromUnixSeconds(milliseconds / 1000).AddHours(12).Date().Ticks(), DateTime::Kind::Local);
}

std::optional<DateTime> ParseExactDay(const std::string& tag, std::string_view text) {
  const auto format = LongDateFormat(tag);
  const auto day = ParseDay(*format, text);
  return day && FormatDay(*format, *day) == text ? day : std::nullopt;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  constexpr auto kBlanks = " \t\r\n";
  // Blank text leaves find_first_not_of at npos; the minimum turns that into an empty view, which
  // from_chars then refuses.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars accepts no plus sign, so one is taken off. "+-5" keeps its plus and fails instead
  // of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses leftovers such as the ".5" of "12.5" in a whole number, as well as values out of
  // range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The leading decimal digits of a magnitude, and the power of ten of the first.
struct Digits {
  std::string digits;
  int exponent;
};

Digits DigitsOf(double value, int count) {
  // Letting fmt round keeps digits and exponent in step: 999.96 to four digits is 1.000e+03, so
  // "1000" and 3.
  const std::string text = fmt::format("{:.{}e}", std::abs(value), count - 1);
  const size_t mark = text.find('e');
  Digits result{text.substr(0, mark), std::stoi(text.substr(mark + 1))};
  std::erase(result.digits, '.');
  return result;
}

}  // namespace

Culture::Culture(std::string_view name)
    : name_(name.empty() ? TagFromEnvironment({"LC_ALL", "LC_NUMERIC", "LANG"}) : std::string(name)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(LocaleOf(name_), status);
  // On failure the defaults remain: "." as the decimal separator and no group separator.
  if (U_FAILURE(status)) return;
  if (Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)) == ",") decimalSeparator_ = ',';
  groupSeparator_ = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
}

std::string Culture::WithDecimalSeparator(std::string number) const {
  std::ranges::replace(number, '.', decimalSeparator_);
  return number;
}

std::string Culture::FormatFixed(double value, int decimals) const {
  if (!std::isfinite(value)) return FormatGeneral(value);
  // Rounding the decimal digits rather than the binary value makes 1.15 the half that it is meant to be.
  const double scaled = value * std::pow(10.0, decimals);
  // Beyond 15 digits the detour through decimal text would lose digits, so larger values go
  // straight to fmt.
  if (std::abs(scaled) < std::pow(10.0, kReliableDigits)) {
    // With two decimals, 1.005 scales to 100.49999999999999; 15 digits make that 100.5, which
    // rounds to 101 and gives 1.01.
    const double rounded = std::round(*ParseInvariantNumber(fmt::format("{:.{}g}", scaled, kReliableDigits)));
    // A rounded zero loses its sign here, so -0.04 with one decimal gives "0.0" and not "-0.0".
    value = rounded == 0 ? 0 : rounded / std::pow(10.0, decimals);
  }
  return WithDecimalSeparator(fmt::format("{:.{}f}", value, decimals));
}

std::string Culture::FormatGeneral(double value, int digits) const {
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";
  const std::string sign = value < 0 ? "-" : "";
  if (std::isinf(value)) return sign + "Infinity";

  auto [text, exponent] = DigitsOf(value, digits);
  // The value is not zero here, so its first digit is not either and at least one digit remains.
  text.erase(text.find_last_not_of('0') + 1);
  if (exponent < kSmallestFixedExponent || exponent >= digits) {
    if (text.size() > 1) text.insert(1, 1, decimalSeparator_);
    return fmt::format("{}{}E{:+03}", sign, text, exponent);
  }
  // 0.05 has the digits "5" and exponent -2: two zeros in front give "005", and the separator
  // after one whole digit gives "0.05".
  if (exponent < 0) text.insert(0, -exponent, '0');
  const size_t wholeDigits = std::max(exponent, 0) + 1;
  if (text.size() > wholeDigits) {
    text.insert(wholeDigits, 1, decimalSeparator_);
  } else {
    // 1200 was stripped to "12" with exponent 3, so it is filled up to four whole digits again.
    text.resize(wholeDigits, '0');
  }
  return sign + text;
}

std::optional<double> Culture::ParseNumber(std::string_view text) const {
  std::string plain;
  while (!text.empty()) {
    // Group separators are compared as strings because some, such as a no-break space, take
    // several bytes. They are dropped wherever they stand: "1.234,5" in German becomes "1234.5".
    if (!groupSeparator_.empty() && text.starts_with(groupSeparator_)) {
      text.remove_prefix(groupSeparator_.size());
      continue;
    }
    // A point that is neither separator must be refused here, as ParseInvariantNumber would take
    // it for the decimal point.
    if (text.front() == '.' && decimalSeparator_ != '.') return std::nullopt;
    plain += text.front() == decimalSeparator_ ? '.' : text.front();
    text.remove_prefix(1);
  }
  return ParseInvariantNumber(plain);
}

std::string Culture::FormatLongDate(DateTime date) const { return FormatDay(*LongDateFormat(name_), date); }

std::optional<DateTime> Culture::ParseLongDate(std::string_view text) const {
  return ParseDay(*LongDateFormat(name_), text);
}

std::string Culture::ToUpper(std::string_view text) const {
  // Case depends on the locale: in Turkish, "i" becomes "İ".
  return Utf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(name_)));
}

std::string Culture::ToLower(std::string_view text) const {
  return Utf8(icu::UnicodeString::fromUTF8(text).toLower(LocaleOf(name_)));
}

std::optional<DateTime> FindLongDate(std::string_view text, std::span<const std::string_view> likely) {
  std::unordered_set<std::string> tried;
  const auto tryCulture = [&](std::string tag) {
    // A tag from `likely` turns up again among ICU's locales; remembering it spares building and
    // trying its format twice.
    return tried.insert(tag).second ? ParseExactDay(tag, text) : std::nullopt;
  };
  for (const std::string_view tag : likely) {
    if (auto day = tryCulture(std::string(tag))) return day;
  }
  int32_t count = 0;
  const icu::Locale* known = icu::Locale::getAvailableLocales(count);
  for (const icu::Locale& locale : std::span(known, count)) {
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status)) continue;
    if (auto day = tryCulture(std::move(tag))) return day;
  }
  return std::nullopt;
}

std::optional<double> ParseInvariantNumber(std::string_view text) {
  const auto value = ParseWhole<double>(text);
  // from_chars also accepts "inf" and "nan", which are not wanted as numbers.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }

std::string DetectSystemLanguage() {
  icu::UnicodeString name;
  // Only the language is named, not the region: "de_DE.UTF-8" gives "German", and with no variable
  // set the default gives "English".
  return Utf8(LocaleOf(TagFromEnvironment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}))
                  .getDisplayLanguage(icu::Locale::getEnglish(), name));
}

}  // namespace pg
