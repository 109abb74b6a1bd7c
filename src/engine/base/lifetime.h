#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace pg {

/// Tells whether something that may die first is still there. An empty one is dead.
class Lifetime {
 public:
  Lifetime() = default;
  static Lifetime Forever() { return Lifetime(std::make_shared<bool>(true)); }

  bool alive() const { return flag_ && *flag_; }
  friend bool operator==(const Lifetime&, const Lifetime&) = default;

 private:
  friend class Owner;
  explicit Lifetime(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<const bool> flag_;
};

/// The base of everything that handles, subscriptions, routines and callbacks can be tied to. It also serves as a
/// member or a local: what is tied to it ends with it.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { EndLifetime(); }

  Lifetime lifetime() const { return Lifetime(flag_); }

 protected:
  void EndLifetime() { *flag_ = false; }

 private:
  std::shared_ptr<bool> flag_ = std::make_shared<bool>(true);
};

/// A checked reference: it reads as null once its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
  Handle(T& target) : Handle(&target) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return lifetime_.alive(); }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Function>
auto Guard(const Owner* owner, Function function) {
  return [lifetime = owner->lifetime(), function = std::move(function)](auto&&... arguments) mutable {
    if (lifetime.alive()) function(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace pg
