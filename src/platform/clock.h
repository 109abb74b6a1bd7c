#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "platform/date_time.h"

namespace pg {

/// The rules that turn universal time into a place's local time and back.
class TimeZone {
 public:
  /// A zone such as "Europe/Berlin"; the device's own when the name is empty.
  explicit TimeZone(std::string_view name = {});

  /// A time that already is of the wanted kind is returned as it is.
  DateTime ToLocal(DateTime time) const;
  DateTime ToUniversal(DateTime time) const;

 private:
  struct Rules;
  std::shared_ptr<const Rules> rules_;
};

/// The device's wall clock, which the player can change, and a steady count of seconds, which nobody can.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  virtual double MonotonicSeconds() const = 0;

  DateTime Now() const { return zone_.ToLocal(UtcNow()); }
  const TimeZone& zone() const { return zone_; }
  void SetZone(std::string_view name) { zone_ = TimeZone(name); }

 private:
  TimeZone zone_;
};

class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override;
  double MonotonicSeconds() const override;
};

/// A clock that starts at the real time and moves only when told to.
class SimulatedClock : public Clock {
 public:
  SimulatedClock();
  DateTime UtcNow() const override;
  double MonotonicSeconds() const override;

  /// Lets time pass.
  void Advance(double seconds);
  /// Turn the wall clock as a player would; no time passes. `time` is local unless its kind says otherwise.
  void Shift(TimeSpan span);
  void Set(DateTime time);

 private:
  std::atomic<int64_t> utcTicks_;
  std::atomic<int64_t> elapsedTicks_ = 0;
};

}  // namespace pg
