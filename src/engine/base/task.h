#pragma once

#include <variant>

#include "engine/base/routine.h"

namespace pg {

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskState {
  bool done = false;
  bool failed = false;
  std::conditional_t<std::is_void_v<T>, std::monostate, T> value{};
};

}  // namespace detail

/// The producing side of a task, for work that is not a coroutine. Main thread only; only the first outcome counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> task() const { return Task<T>(state_); }

  template <class... Value>
  void Complete(Value&&... value) const {
    if (state_->done) return;
    ((state_->value = std::forward<Value>(value)), ...);
    state_->done = true;
  }
  void Fail() const {
    if (!state_->done) state_->done = state_->failed = true;
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

namespace detail {

template <class T>
struct TaskReturn {
  void return_value(T value) { source.Complete(std::move(value)); }
  TaskSource<T> source;
};

template <>
struct TaskReturn<void> {
  void return_void() { source.Complete(); }
  TaskSource<void> source;
};

}  // namespace detail

/// The outcome of asynchronous work; any number of routines and tasks may `co_await` it. Awaiting a finished task does
/// not wait, and a failed one gives an empty value.
///
/// A function that returns a task may be a coroutine. It starts at once, and goes on while its object is hidden. When
/// it is a member of an `Owner` (or takes one by reference first), it is dropped with that owner and its task fails.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::TaskReturn<T> {
    promise_type() : owner(Lifetime::Forever()) {}
    // For the object of a member function, GCC 12 deduces `Self` as a reference.
    template <class Self, class... Rest>
    requires std::is_base_of_v<Owner, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Rest&&...) : owner(self.lifetime()) {}
    ~promise_type() { this->source.Fail(); }

    struct StartAtOnce : std::suspend_always {
      void await_suspend(std::coroutine_handle<promise_type> frame) const {
        Scheduler::Get().Start(frame.promise().owner, Routine(frame));
      }
    };

    Task get_return_object() { return this->source.task(); }
    StartAtOnce initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() {
      detail::ReportEscapedException();
      this->source.Fail();
    }

    Lifetime owner;
  };

  /// A task that has completed with an empty value.
  Task() : state_(std::make_shared<detail::TaskState<T>>()) { state_->done = true; }

  bool done() const { return state_->done; }
  bool failed() const { return state_->failed; }
  T result() const {
    if constexpr (!std::is_void_v<T>) return state_->value;
  }

  /// Holds its own share of the state, as the awaited task may be a member that is replaced meanwhile.
  struct Awaiter {
    explicit Awaiter(const Task& awaited) : task(awaited) {}
    bool await_ready() const { return task.done(); }
    void await_suspend(std::coroutine_handle<>) const {
      detail::Fiber& fiber = Scheduler::Get().current();
      fiber.wait = detail::Fiber::Wait::Flag;
      fiber.wakeFlag = &task.state_->done;
    }
    T await_resume() const { return task.result(); }
    Task task;
  };
  Awaiter operator co_await() const { return Awaiter(*this); }

 private:
  friend class TaskSource<T>;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::TaskState<T>> state_;
};

/// Completes once every one of the tasks has completed or failed.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  for (const Task<T>& task : tasks) co_await task;
}

}  // namespace pg
