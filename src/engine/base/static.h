#pragma once

#include <functional>
#include <utility>

namespace pg {

namespace detail {
void RegisterStatic(std::function<void()> reset);
void ResetStatics();
}  // namespace detail

/// A static value that returns to its first value when the engine ends, so that none outlives a run of the game.
///
///     static inline Static<int> highestLevel{1};
///     highestLevel = 5;  if (highestLevel > 3) ...;  table->size();  ++*highestLevel;
template <class T>
class Static {
 public:
  Static() {
    detail::RegisterStatic([this] { value_ = T{}; });
  }
  explicit Static(T first) : value_(first) {
    detail::RegisterStatic([this, first] { value_ = first; });
  }
  Static(const Static&) = delete;

  Static& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_{};
};

}  // namespace pg
