#pragma once

#include <functional>

#include "engine/base/lifetime.h"
#include "platform/services/outside_options.h"

namespace pg {

/// Runs `answer` in a later frame, once the conditions' delay has passed, unless `provider` is gone by then.
void AnswerLater(const Owner& provider, const ServiceConditions& conditions, std::function<void()> answer);

}  // namespace pg
