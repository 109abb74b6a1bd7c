/*
 * Converts between calendar dates, ISO text, Unix seconds, packed bits and a count of ticks that
 * starts at 1 January of year 1. The constructors clamp that count to between 0 and `kMaxTicks`,
 * and the rest relies on it. The current time and the time zone come from the platform's clock.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/platform.h"

namespace pg {
namespace {

constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBefore1970 * TimeSpan::kTicksPerDay;
// The ticks take the low 62 bits of a packed value and the kind the two above them.
constexpr int kKindShift = 62;

// The division drops the time of day. Tick 0 gives 1 January of year 1, and 719,162 whole days
// give 1 January 1970.
std::chrono::year_month_day CalendarDay(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // NaN would pass through the clamp, so it becomes an empty span. Infinite and huge values are
  // clamped before rounding, as `llround` has no defined result for what does not fit.
  if (std::isnan(seconds)) return {};
  constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
  return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

DateTime::DateTime(int64_t ticks, Kind kind) : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::Now() { return Platform::Get().clock().Now(); }
DateTime DateTime::UtcNow() { return Platform::Get().clock().UtcNow(); }
DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(kUnixEpochTicks, Kind::Utc).AddSeconds(seconds); }

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // `sscanf` needs a terminating zero, which a string view need not have.
  const std::string terminated(text);
  if (std::sscanf(terminated.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
    return std::nullopt;
  }
  // A part out of range rolls over into the next, which the round trip shows.
  const DateTime date(year, month, day, hour, minute, second);
  // `2023-02-30T10:00:00` becomes 2 March, whose text differs, so it is refused. The comparison
  // also refuses missing leading zeros and anything after the seconds.
  return date.ToIso() == text ? std::optional(date) : std::nullopt;
}

std::optional<DateTime> DateTime::Unpack(uint64_t bits) {
  const auto ticks = static_cast<int64_t>(bits & ((uint64_t{1} << kKindShift) - 1));
  // Tested here because the constructor would quietly clamp a damaged value to the latest date.
  if (ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, static_cast<Kind>(bits >> kKindShift));
}

// The ticks are never negative, so no sign bits spill into the kind.
uint64_t DateTime::Pack() const { return static_cast<uint64_t>(ticks_) | static_cast<uint64_t>(kind_) << kKindShift; }

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }

DateTime DateTime::ToLocalTime() const { return Platform::Get().clock().zone().ToLocal(*this); }
DateTime DateTime::ToUniversalTime() const { return Platform::Get().clock().zone().ToUniversal(*this); }

// Takes the ticks as they are, whatever the kind, so a local time has to go through
// `ToUniversalTime` first.
double DateTime::UnixSeconds() const { return TimeSpan(ticks_ - kUnixEpochTicks).TotalSeconds(); }

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Clamping the span keeps the sum from overflowing; the constructor then clamps the sum, so
  // going back past the start gives tick 0.
  return DateTime(ticks_ + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), kind_);
}

// Compares with the clock of the moment's own kind, so that the zone's offset does not look like a
// time ahead. A moment equal to now is left alone.
bool MoveBackToNow(DateTime& moment) {
  const DateTime now = moment.kind() == DateTime::Kind::Utc ? DateTime::UtcNow() : DateTime::Now();
  if (moment <= now) return false;
  moment = now;
  return true;
}

// A moment still ahead, as after the clock was set back, gives 0 rather than a negative count.
int64_t SecondsSince(DateTime moment) { return std::max<int64_t>(0, (DateTime::Now() - moment).WholeSeconds()); }

}  // namespace pg
