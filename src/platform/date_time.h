#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pg {

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr int64_t Ticks() const { return ticks_; }

  // The parts of the span, each whole and with the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  /// The whole span in seconds with the fraction dropped.
  constexpr int64_t WholeSeconds() const { return ticks_ / kTicksPerSecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

/// A reading of a calendar and a wall clock, in ticks since the year 1. The default value stands for "never".
/// Comparing and subtracting look at the readings only, not at their kinds; arithmetic stops at the years 1 and 9999.
class DateTime {
 public:
  /// The numbers are stored. LocalFirstPass is a local time in the first run of an hour that the clocks repeat.
  enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalFirstPass = 3 };
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Local);

  /// The local time of the running platform's clock.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime FromUnixSeconds(double seconds);
  /// Reads "2026-03-14T09:30:00" as a local time.
  static std::optional<DateTime> FromIso(std::string_view text);
  /// The stored form: the ticks with the kind in the top two bits. Nothing for ticks beyond the year 9999.
  static std::optional<DateTime> Unpack(uint64_t bits);
  uint64_t Pack() const;

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr Kind kind() const { return kind_; }
  constexpr bool IsMin() const { return ticks_ == 0; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  /// Midnight of the same day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  /// Conversions in the running platform's time zone.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// Seconds since 1970 of this reading, taken as universal time.
  double UnixSeconds() const;
  std::string ToIso() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

/// Brings a moment that was kept to what the waits that count from it must see: one that lies ahead of the device's
/// clock, which the player has put back since, becomes now, so that no wait lasts longer than its own period. Tells
/// whether the moment moved, and so has to be kept again.
bool MoveBackToNow(DateTime& moment);

/// Whole seconds since a moment; 0 when the clock has been put back before it.
int64_t SecondsSince(DateTime moment);

}  // namespace pg
