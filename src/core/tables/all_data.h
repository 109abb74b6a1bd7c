#pragma once

#include <memory>

#include "engine/base/static.h"

namespace pg {

/// Keeps one object of each type for whoever asks; the event scenes find their balance tables here.
class AllData {
 public:
  template <class T>
  static void SetData(std::shared_ptr<const T> implementation) {
    slot_<T> = std::move(implementation);
  }

  /// Null when nothing was stored.
  template <class T>
  static std::shared_ptr<const T> GetSingleData() {
    return *slot_<T>;
  }

 private:
  template <class T>
  static inline Static<std::shared_ptr<const T>> slot_;
};

}  // namespace pg
