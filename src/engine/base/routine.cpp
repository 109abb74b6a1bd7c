/*
 * Runs each started routine as a fiber, whose stack of coroutine frames is resumed from the top by
 * a loop. Awaiting another routine pushes its frame, while awaiting a time only records when to
 * wake; Run tells the two apart by whether the top changed. ResumeDue resumes the fibers whose
 * wait is over, and Sweep frees those that have ended.
 */
#include "engine/base/routine.h"

#include <exception>
#include <string>

#include "engine/base/time.h"
#include "engine/log.h"

namespace pg {
namespace {

using detail::Fiber;

void Sleep(Fiber::Wait clock, double wakeTime) {
  Fiber& fiber = Scheduler::Get().current();
  fiber.wait = clock;
  fiber.wakeTime = wakeTime - Time::kRoundingSlack;
  fiber.sleptInFrame = Time::frame();
}

bool IsDue(const Fiber& fiber) {
  if (fiber.wait == Fiber::Wait::Flag) return *fiber.wakeFlag;
  const double now = fiber.wait == Fiber::Wait::GameTime ? Time::now() : Time::realNow();
  // The frame check makes even a zero wait last until the next frame; without it, the repeated
  // pass in ResumeDue would resume a NextFrame loop forever.
  return now >= fiber.wakeTime && fiber.sleptInFrame != Time::frame();
}

}  // namespace

void detail::ReportEscapedException() {
  try {
    throw;
  } catch (const std::exception& error) {
    ReportFault(std::string("A routine failed: ") + error.what());
  }
}

void Routine::promise_type::unhandled_exception() { detail::ReportEscapedException(); }

void Routine::await_suspend(std::coroutine_handle<>) const { Scheduler::Get().current().stack.push_back(frame_); }

void Seconds::await_suspend(std::coroutine_handle<>) const { Sleep(Fiber::Wait::GameTime, Time::now() + seconds); }

void RealSeconds::await_suspend(std::coroutine_handle<>) const {
  Sleep(Fiber::Wait::RealTime, Time::realNow() + seconds);
}

RoutineHandle Scheduler::Start(Lifetime owner, Routine routine) {
  Fiber& fiber = *fibers_.emplace_back(std::make_unique<Fiber>(std::move(routine)));
  fiber.owner = std::move(owner);
  fiber.stack.push_back(fiber.root.frame_);
  Run(fiber);
  RoutineHandle handle;
  handle.fiber_ = &fiber;
  return handle;
}

void Scheduler::Run(Fiber& fiber) {
  // A running routine may start another, so the outer fiber becomes current again afterwards.
  Fiber* const caller = std::exchange(current_, &fiber);
  while (fiber.live()) {
    const std::coroutine_handle<> top = fiber.stack.back();
    top.resume();
    // A finished callee is popped, and the loop goes on with its caller.
    if (top.done()) {
      fiber.stack.pop_back();
    } else if (fiber.stack.back() == top) {
      break;  // It is waiting, rather than calling another routine.
    }
  }
  current_ = caller;
}

void Scheduler::ResumeDue() {
  // A routine that finishes may complete a task that an earlier one awaits, so the pass repeats until all are asleep.
  for (bool resumed = true; resumed;) {
    resumed = false;
    // Walked by index, as Run may start routines that grow the list; the fibers themselves stay
    // put on the heap.
    for (std::size_t i = 0; i < fibers_.size(); ++i) {
      Fiber& fiber = *fibers_[i];
      if (!fiber.live() || !IsDue(fiber)) continue;
      Run(fiber);
      resumed = true;
    }
  }
}

void Scheduler::Sweep() {
  // The frames are freed outside the list, as the destructors of their locals may start routines.
  std::vector<std::unique_ptr<Fiber>> ended;
  for (auto& fiber : fibers_) {
    if (!fiber->live()) ended.push_back(std::move(fiber));
  }
  if (!ended.empty()) std::erase(fibers_, nullptr);
}

// Destroying frames may start routines, which land in the emptied list, hence the loop.
void Scheduler::Clear() {
  while (!fibers_.empty()) std::exchange(fibers_, {});
}

}  // namespace pg
