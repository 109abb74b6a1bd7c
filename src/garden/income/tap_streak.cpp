/*
 * Tracks a run of quick taps: each tap raises the shown share, the size and the green of a line,
 * and a pause resets the run.
 */
#include "garden/income/tap_streak.h"

#include <algorithm>

namespace pg {
namespace {

constexpr float kWaitForTap = 0.75f;
constexpr float kCoefPerTap = 0.15f;
constexpr double kBonusPerFinger = 0.1;
constexpr float kMaxFont = 49;
constexpr float kFontPerTap = 1.5f;
constexpr float kGreenPerTap = 0.1f;
constexpr float kMaxGreen = 0.7f;

}  // namespace

double TapStreak::Tap(double income, Color& lineColor) {
  sinceTap_ = 0;
  // The share grows 0.15, 0.3, 0.45 and reaches the full income at the seventh tap.
  coef_ = std::min(coef_ + kCoefPerTap, 1.0f);
  // Tested before growing, so the size goes 46.5, 48, 49.5 and then stops, just past the limit.
  // The green stops with it.
  if (font_ <= kMaxFont) {
    font_ += kFontPerTap;
    lineColor.g = lineColor.g < kMaxGreen ? lineColor.g + kGreenPerTap : kMaxGreen;
  }
  const int touches = Input::Get().touchCount();
  // Two fingers give a factor of 1.2, three 1.3; a single one gives 1.
  return coef_ * income * (touches > 1 ? 1 + touches * kBonusPerFinger : 1);
}

bool TapStreak::Rest() {
  sinceTap_ += Time::delta();
  if (sinceTap_ <= kWaitForTap) return false;
  *this = {};
  return true;
}

}  // namespace pg
