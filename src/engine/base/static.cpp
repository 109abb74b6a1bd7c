/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "engine/base/static.h"

#include <vector>

namespace pg::detail {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, so any static's constructor can register.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void RegisterStatic(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace pg::detail
