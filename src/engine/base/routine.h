#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"

namespace pg {

/// A coroutine that carries out a timed rule. It does nothing until it is started (`Component::StartRoutine`) or
/// awaited by another routine, and it is dropped wherever it stands when its owner ends.
///
///     Routine Box::Open() {
///       animator_.Trigger("Hide");
///       co_await RealSeconds{animator_.ClipLength(kOpenClip)};
///       Destroy(object());
///     }
///
/// Take parameters by value, and never write a routine as a capturing lambda. GCC 12 miscompiles a lambda or a braced
/// aggregate inside a `co_await` expression, and `co_await` in an `if` condition or over a ternary: name it first.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  explicit Routine(std::coroutine_handle<> frame) : frame_(frame) {}
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const {}

 private:
  friend class Scheduler;
  std::coroutine_handle<> frame_;
};

/// Waits for an amount of game time, and at least until the next frame.
struct Seconds {
  explicit Seconds(double value) : seconds(value) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const {}
  double seconds;
};

/// Waits for an amount of real time, whatever the time scale.
struct RealSeconds : Seconds {
  explicit RealSeconds(double value) : Seconds(value) {}
  void await_suspend(std::coroutine_handle<>) const;
};

struct NextFrame : RealSeconds {
  NextFrame() : RealSeconds(0) {}
};

namespace detail {

/// One started routine, with the routines that it is awaiting stacked above it.
struct Fiber : Owner {
  explicit Fiber(Routine routine) : root(std::move(routine)) {}
  bool live() const { return !stack.empty() && !stopped && owner.alive(); }

  Routine root;
  Lifetime owner;
  std::vector<std::coroutine_handle<>> stack;
  enum class Wait { GameTime, RealTime, Flag } wait = Wait::RealTime;
  double wakeTime = 0;
  std::int64_t sleptInFrame = 0;
  const bool* wakeFlag = nullptr;
  bool stopped = false;
};

/// Logs the exception being handled as a fault of the game.
void ReportEscapedException();

}  // namespace detail

/// Refers to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const { return fiber_ && fiber_->live(); }
  void Stop() {
    if (fiber_) fiber_->stopped = true;
  }

 private:
  friend class Scheduler;
  Handle<detail::Fiber> fiber_;
};

/// Resumes routines from a plain loop, so that a long chain of them never deepens the call stack.
class Scheduler {
 public:
  static Scheduler& Get();

  /// Runs the routine up to its first wait, then goes on with it for as long as `owner` lives.
  RoutineHandle Start(Lifetime owner, Routine routine);
  void ResumeDue();
  /// Frees the routines that have ended or lost their owner.
  void Sweep();
  void Clear();

  /// The routine being run; only an awaiter has a use for it.
  detail::Fiber& current() { return *current_; }

 private:
  void Run(detail::Fiber& fiber);

  std::vector<std::unique_ptr<detail::Fiber>> fibers_;
  detail::Fiber* current_ = nullptr;
};

}  // namespace pg
