/*
 * Delays answers with a coroutine bound to the provider's lifetime; the delay is read when the
 * request is made.
 */
#include "platform/services/local_provider.h"

#include "engine/base/routine.h"

namespace pg {
namespace {

// Both parameters are taken by value, because the coroutine outlives the call that starts it.
Routine RunAfter(double seconds, std::function<void()> answer) {
  co_await RealSeconds{seconds};
  answer();
}

}  // namespace

void AnswerLater(const Owner& provider, const ServiceConditions& conditions, std::function<void()> answer) {
  Scheduler::Get().Start(provider.lifetime(), RunAfter(conditions.delay, std::move(answer)));
}

}  // namespace pg
