#pragma once

#include <optional>
#include <string>

#include "core/records/records.h"
#include "engine/scene/object.h"
#include "progression/wheel/wheel_sectors.h"

namespace pg {

/// The coins of a sector's prize as the garden stands; 0 for a prize of another kind.
double CoinsOf(const WheelSector& sector);

/// Turns the wheel of fortune, pays its prizes, and keeps the clocks of the free spin and of the video spins.
class WheelOfFortune : public Singleton<WheelOfFortune> {
 public:
  static constexpr float kSpinSeconds = 4;
  static constexpr int kFreeSpinHours = 4;
  /// A spin wins one to six minutes of income, by level; a crystal buys about one minute from the boosters.
  static constexpr int kHardPrice = 3;
  static constexpr int kVideoSpins = 3;

  enum class Payment { kFree, kVideo, kCrystals };

  /// The caller has tested that the payment is possible. Crystals and the free spin are only taken with the prize,
  /// so a game that is closed in mid-spin loses neither.
  void TurnWheel(Payment payment);
  bool isStarted() const { return spin_.has_value(); }
  /// Degrees clockwise.
  float rotation() const { return rotation_; }

  bool CheckIfFreeSpinIsAvailable() const;
  /// Not above 0 when there is none to wait for.
  double SecondsToFreeSpin() const;

  int VideoSpinsLeft() const { return std::max(kVideoSpins - static_cast<int>(rewardSpinList_.size()), 0); }
  /// Only while none is left.
  double SecondsToVideoSpin() const;

  Signal<> started;
  /// The prize of the sector has been paid; the text describes it.
  Signal<const WheelSector&, const std::string&> stopped;

  /// Shown while a free spin waits.
  Handle<Object> freeSpinTrigger;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  struct Spin {
    Payment payment;
    int sector;
    float startAngle;
    float seconds = 0;
  };

  void Turn();
  void Stop();
  /// Forgets the video spins that no longer count; runs every frame, so that nothing else need ask for it.
  void CheckCountOfRewardSpinAreAvailable();

  std::optional<Spin> spin_;
  float rotation_ = 0;
  /// When the video spins that still count were granted, oldest first.
  RewardSpinList rewardSpinList_;
};

}  // namespace pg
