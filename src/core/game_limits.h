#pragma once

#include <array>

/// The sizes that stored records and balance tables are made for.
namespace pg::Limits {

inline constexpr int kFlowerLevels = 160;
inline constexpr int kFlowerbeds = 17;
/// The bed count of boards saved by older versions.
inline constexpr int kOlderFlowerbeds = 15;
inline constexpr int kFlowerPots = 9;

inline constexpr int kEventLevels = 20;
/// The pots of every event but the fruit event, which has one.
inline constexpr int kEventPots = 3;
/// The rows of the fruit and mushroom boards.
inline constexpr std::array<int, 4> kBedGridRows = {5, 4, 5, 4};
inline constexpr int kCactusBeds = 12;
inline constexpr int kVegetableBeds = 15;

inline constexpr int kDeliveryLevels = 40;
inline constexpr int kDeliveryStars = 3;

}  // namespace pg::Limits
