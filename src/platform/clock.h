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

/// The device's clocks: the wall clock, which the player can change; a steady count of seconds, which nobody can and
/// which stands still while the device sleeps; and the seconds since the device started, which go on through a sleep.
class Clock {
 public:
  virtual ~Clock() = default;
  DateTime UtcNow() const;
  virtual double MonotonicSeconds() const = 0;
  virtual double BootSeconds() const = 0;

  DateTime Now() const { return zone_.ToLocal(UtcNow()); }
  const TimeZone& zone() const { return zone_; }
  void SetZone(std::string_view name) { zone_ = TimeZone(name); }

  /// While it lives, the wall clock reads a moment that has passed, so that what is told of a sleep only now learns
  /// the time when it began. The counts of seconds go on.
  class Held {
   public:
    Held(Clock& clock, DateTime moment);
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    Clock& clock_;
    int64_t before_;
  };

 protected:
  virtual DateTime WallNow() const = 0;

 private:
  static constexpr int64_t kNotHeld = -1;

  TimeZone zone_;
  /// Read from other threads, such as the one that reports ads.
  std::atomic<int64_t> heldTicks_ = kNotHeld;
};

class SystemClock : public Clock {
 public:
  double MonotonicSeconds() const override;
  double BootSeconds() const override;

 protected:
  DateTime WallNow() const override;
};

/// A clock that starts at the real time and moves only when told to.
class SimulatedClock : public Clock {
 public:
  SimulatedClock();
  double MonotonicSeconds() const override;
  double BootSeconds() const override;

  /// Lets time pass.
  void Advance(double seconds);
  /// The device sleeps: the wall clock and the time since it started go on, the steady count does not.
  void Sleep(double seconds);
  /// Turn the wall clock as a player would; no time passes. `time` is local unless its kind says otherwise.
  void Shift(TimeSpan span);
  void Set(DateTime time);

 protected:
  DateTime WallNow() const override;

 private:
  std::atomic<int64_t> utcTicks_;
  std::atomic<int64_t> elapsedTicks_ = 0;
  std::atomic<int64_t> sinceBootTicks_ = 0;
};

}  // namespace pg
