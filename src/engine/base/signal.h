#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"

namespace pg {

/// An event with any number of subscribers, each of which leaves when its owner dies; so a signal may be static.
///
///     coinsChanged.Connect(this, &Counter::Refresh);     // until `this` is destroyed
///     button.clicked.Connect(this, [this] { Close(); });
///     Listen(coinsChanged, &Counter::Refresh);           // in a component's OnEnable: until it is disabled
///
/// A subscriber takes all of the arguments or none. It may connect, disconnect or destroy anything while it runs.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  template <class Self, class Function>
  void Connect(Self* owner, Function function) {
    Connect(owner, owner->lifetime(), std::move(function));
  }

  /// As above, but ending with `lifetime`.
  template <class Self, class Function>
  void Connect(Self* owner, Lifetime lifetime, Function function) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->lifetime.alive(); });
    slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(lifetime), Bind(owner, std::move(function))}));
  }

  void Disconnect(const Owner* owner) {
    for (const auto& slot : slots_) {
      if (slot->owner == owner) slot->lifetime = {};
    }
  }

  bool connected() const {
    for (const auto& slot : slots_) {
      if (slot->lifetime.alive()) return true;
    }
    return false;
  }

  void Emit(Args... arguments) const {
    for (const auto slots = slots_; const auto& slot : slots) {
      if (slot->lifetime.alive()) slot->function(arguments...);
    }
  }

 private:
  struct Slot {
    const Owner* owner;
    Lifetime lifetime;
    std::function<void(Args...)> function;
  };

  template <class Self, class Function>
  static std::function<void(Args...)> Bind([[maybe_unused]] Self* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      if constexpr (std::is_invocable_v<Function, Self*, Args...>) {
        return [owner, function](Args... arguments) { (owner->*function)(arguments...); };
      } else {
        return [owner, function](Args...) { (owner->*function)(); };
      }
    } else if constexpr (std::is_invocable_v<Function, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace pg
