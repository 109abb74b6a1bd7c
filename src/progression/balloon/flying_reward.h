#pragma once

#include <string>
#include <string_view>

namespace pg {

/// What a balloon carries.
struct FlyingReward {
  /// The numbers are reported to analytics.
  enum class Kind { kBoxes = 1, kAcceleration, kExtraIncome, kDiscount, kHigherBoxes };

  static FlyingReward SelectRandomReward();
  /// Draws the level of the boxes, if the kind has any.
  static FlyingReward Of(Kind kind);

  std::string_view Icon() const;
  std::string Title() const;
  std::string Text() const;
  void Pay() const;

  Kind kind = Kind::kBoxes;
  /// 0 for a reward without boxes.
  int flowerLevel = 0;
};

}  // namespace pg
