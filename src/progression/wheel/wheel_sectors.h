#pragma once

#include <array>
#include <string_view>

namespace pg {

enum class WheelPrize { kAcceleration, kSmallCoinPack, kBigCoinPack, kRewind, kBoxes, kCrystals };

/// One sector of the wheel of fortune: its prize and the rolls of 1 to 100 that win it.
struct WheelSector {
  WheelPrize prize;
  int amount;  // Minutes, boxes or crystals; a coin pack's size comes from the balance table.
  int firstRoll;
  int lastRoll;
  std::string_view icon;
};

inline constexpr int kWheelRolls = 100;

/// In the order in which they pass the pointer.
inline constexpr std::array<WheelSector, 10> kWheelSectors = {{
    {WheelPrize::kAcceleration, 3, 1, 10, "progression/acceleration_small"},
    {WheelPrize::kSmallCoinPack, 0, 31, 55, "progression/coins_small"},
    {WheelPrize::kRewind, 3, 16, 22, "progression/rewind_small"},
    {WheelPrize::kBoxes, 5, 91, 100, "progression/boxes"},
    {WheelPrize::kCrystals, 3, 28, 29, "progression/crystals_small"},
    {WheelPrize::kAcceleration, 10, 11, 15, "progression/acceleration_big"},
    {WheelPrize::kBigCoinPack, 0, 56, 75, "progression/coins_big"},
    {WheelPrize::kRewind, 10, 23, 27, "progression/rewind_big"},
    {WheelPrize::kBoxes, 2, 76, 90, "progression/boxes"},
    {WheelPrize::kCrystals, 9, 30, 30, "progression/crystals_big"},
}};

inline constexpr float kSectorDegrees = 360.0f / kWheelSectors.size();

/// How far the wheel turns from its rest to bring the middle of a sector under the pointer.
constexpr float SectorAngle(int sector) { return (static_cast<float>(sector) + 0.5f) * kSectorDegrees; }

constexpr int SectorOfRoll(int roll) {
  int sector = 0;
  while (roll < kWheelSectors[sector].firstRoll || roll > kWheelSectors[sector].lastRoll) ++sector;
  return sector;
}

}  // namespace pg
