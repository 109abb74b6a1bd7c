/*
 * Converts between universal and local time by ICU's zone rules, and reads the real and the
 * simulated clocks. Clock::UtcNow returns the held moment if there is one and otherwise asks the
 * subclass for WallNow; Now then passes the result through the zone. The second counts bypass both
 * the hold and the zone.
 */
#include "platform/clock.h"

#include <unicode/basictz.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace pg {
namespace {

using Seconds = std::chrono::duration<double>;

// Dropping the fraction keeps 01:59:59.9999999 at 01:59:59, before a change at 02:00.
UDate Milliseconds(DateTime time) {
  // Whole seconds, so that rounding cannot carry a time across a change of the offset.
  return std::round((time - TimeSpan(time.Ticks() % TimeSpan::kTicksPerSecond)).UnixSeconds()) * 1000;
}

}  // namespace

struct TimeZone::Rules {
  std::unique_ptr<icu::BasicTimeZone> zone;

  TimeSpan OffsetAtUniversal(DateTime time) const {
    int32_t standard = 0, daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(Milliseconds(time), false, standard, daylight, status);
    // ICU gives the standard offset and the daylight saving on top of it in milliseconds: Berlin
    // in summer has 3600000 + 3600000, so two hours.
    return TimeSpan::FromSeconds((standard + daylight) / 1000.0);
  }

  TimeSpan OffsetAtLocal(DateTime time, bool firstPass) const {
    int32_t standard = 0, daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The first option is for times that a change skips: they take the offset from before it. The
    // second picks a pass when an hour occurs twice.
    zone->getOffsetFromLocal(Milliseconds(time), UCAL_TZ_LOCAL_FORMER,
                             firstPass ? UCAL_TZ_LOCAL_FORMER : UCAL_TZ_LOCAL_LATTER, standard, daylight, status);
    return TimeSpan::FromSeconds((standard + daylight) / 1000.0);
  }
};

TimeZone::TimeZone(std::string_view name) {
  auto rules = std::make_shared<Rules>();
  // Every zone that ICU makes is a BasicTimeZone.
  rules->zone.reset(static_cast<icu::BasicTimeZone*>(
      name.empty() ? icu::TimeZone::detectHostTimeZone()
                   : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name))));
  rules_ = std::move(rules);
}

DateTime TimeZone::ToLocal(DateTime time) const {
  if (time.kind() >= DateTime::Kind::Local) return time;
  const TimeSpan offset = rules_->OffsetAtUniversal(time);
  const DateTime local = time + offset;
  // When Berlin leaves summer time, 00:30 and 01:30 UTC both read 02:30. The later pass has +1 h,
  // so the first, made with +2 h, differs and is marked LocalFirstPass; ToUniversal needs that
  // mark to find the way back.
  const bool firstPass = rules_->OffsetAtLocal(local, false) != offset;
  return DateTime(local.Ticks(), firstPass ? DateTime::Kind::LocalFirstPass : DateTime::Kind::Local);
}

DateTime TimeZone::ToUniversal(DateTime time) const {
  if (time.kind() == DateTime::Kind::Utc) return time;
  const TimeSpan offset = rules_->OffsetAtLocal(time, time.kind() == DateTime::Kind::LocalFirstPass);
  return DateTime((time - offset).Ticks(), DateTime::Kind::Utc);
}

DateTime Clock::UtcNow() const {
  // Read once, so that the test and the result agree even if a Held ends on another thread in
  // between.
  const int64_t held = heldTicks_;
  return held == kNotHeld ? WallNow() : DateTime(held, DateTime::Kind::Utc);
}

Clock::Held::Held(Clock& clock, DateTime moment)
    : clock_(clock), before_(clock.heldTicks_.exchange(clock.zone().ToUniversal(moment).Ticks())) {}

Clock::Held::~Held() { clock_.heldTicks_ = before_; }

DateTime SystemClock::WallNow() const {
  return DateTime::FromUnixSeconds(Seconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

double SystemClock::MonotonicSeconds() const {
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::BootSeconds() const {
#ifdef CLOCK_BOOTTIME
  timespec now{};
  // On Linux this count includes sleep, unlike the steady clock; if the call fails, the steady
  // count below serves.
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
#endif
  // Where the system keeps no such count, a sleep looks like a moment and is lost to time away.
  return MonotonicSeconds();
}

SimulatedClock::SimulatedClock() : utcTicks_(SystemClock().UtcNow().Ticks()) {}

DateTime SimulatedClock::WallNow() const { return DateTime(utcTicks_, DateTime::Kind::Utc); }
double SimulatedClock::MonotonicSeconds() const { return TimeSpan(elapsedTicks_).TotalSeconds(); }
double SimulatedClock::BootSeconds() const { return TimeSpan(sinceBootTicks_).TotalSeconds(); }

void SimulatedClock::Advance(double seconds) {
  elapsedTicks_ += TimeSpan::FromSeconds(seconds).Ticks();
  // Sleep moves the other two counts. After Advance(10) and Sleep(60), MonotonicSeconds is 10 and
  // BootSeconds is 70.
  Sleep(seconds);
}

void SimulatedClock::Sleep(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  sinceBootTicks_ += span.Ticks();
  Shift(span);
}

// Starts from WallNow rather than UtcNow, so a held moment does not leak into the simulated time.
void SimulatedClock::Shift(TimeSpan span) { Set(WallNow() + span); }
void SimulatedClock::Set(DateTime time) { utcTicks_ = zone().ToUniversal(time).Ticks(); }

}  // namespace pg
