/*
 * Turns a number of seconds into timer texts by way of a whole-second TimeSpan.
 */
#include "core/text/time_converter.h"

#include <fmt/format.h>

#include "frame/localization/localization_manager.h"
#include "platform/date_time.h"

namespace pg::TimeConverter {
namespace {

// Negative times are raised to zero first, and the fraction is cut, so 59.9 counts as 59.
TimeSpan SpanOf(float time) { return TimeSpan::FromSeconds(std::trunc(std::max(time, 0.0f))); }
std::string TwoDigits(int64_t part) { return fmt::format("{:02}", part); }

}  // namespace

std::string ConvertTimeWithHours(float time) {
  const TimeSpan span = SpanOf(time);
  // Hours come from the total ticks, not from the hour of the day, so 25 hours show as "25:00:00"
  // instead of wrapping to 01.
  return fmt::format("{}:{}:{}", TwoDigits(span.Ticks() / TimeSpan::kTicksPerHour), TwoDigits(span.Minutes()),
                     TwoDigits(span.Seconds()));
}

std::string ConvertTimeWithoutHours(float time) {
  const TimeSpan span = SpanOf(time);
  // Minutes are the total as well: 3725 seconds give 62 minutes and 5 seconds.
  return fmt::format("{}:{}", TwoDigits(span.Ticks() / TimeSpan::kTicksPerMinute), TwoDigits(span.Seconds()));
}

std::string ConvertTimeWithDays(float time) {
  const TimeSpan span = SpanOf(time);
  // Seconds are dropped here: 93784 seconds pass "01", "02" and "03" to the text.
  return Localized("event_time", {TwoDigits(span.Days()), TwoDigits(span.Hours()), TwoDigits(span.Minutes())});
}

}  // namespace pg::TimeConverter
