/*
 * Builds the wheel from pictures and on each frame turns the disc to the angle that
 * `WheelOfFortune` holds. Icons and amounts are children of the disc and turn with it, while rim,
 * bulbs and pointer stay put. Enabling fills in the amounts and starts the idle lights, which the
 * wheel's `started` signal switches to the spin.
 */
#include "progression/wheel/wheel_view.h"

#include "core/text/big_sum_formatter.h"
#include "progression/wheel/wheel_of_fortune.h"

namespace pg {
namespace {

constexpr int kBulbs = 20;
constexpr float kBulbRadius = 392;

// Coin packs take the default case, as their `amount` in the table is 0.
std::string AmountText(const WheelSector& sector) {
  switch (sector.prize) {
    case WheelPrize::kAcceleration:
    case WheelPrize::kRewind: return Localized("wof_sector_minutes", {std::to_string(sector.amount)});
    case WheelPrize::kBoxes:
    case WheelPrize::kCrystals: return Localized("wof_sector_count", {std::to_string(sector.amount)});
    default: return BigSumFormatter::FormatEveryThirdPower(CoinsOf(sector));
  }
}

/// A passing peg pushes the pointer's tip aside and lets it spring back.
float PointerTilt(float wheelRotation) {
  // 0 with a sector's middle under the pointer, 0.5 with a peg there: a rotation of 18 gives 18 /
  // 36 + 0.5 = 1, wrapped to 0, and 36 gives 0.5.
  const float sinceSectorMiddle = std::fmod(wheelRotation / kSectorDegrees + 0.5f, 1.0f);
  return Curve(sinceSectorMiddle, {{0, 0}, {0.38f, 0}, {0.62f, -24}, {0.76f, 5}, {0.88f, 0}, {1, 0}});
}

}  // namespace

WheelView::WheelView() : animator_(object().Add<Animator>()) {
  ui::Rays(object(), {}, 1240);
  ui::Picture(object(), "stand", "progression/wheel_stand", {0, 410});
  disc_ = &ui::Picture(object(), "disc", "progression/wheel_disc").object();
  AddSectors();
  highlight_ = &ui::Picture(object(), "highlight", "progression/wheel_highlight", {0, -186}).object();
  ui::Picture(object(), "rim", "progression/wheel_rim");
  AddLights();
  ui::Picture(object(), "hub", "progression/wheel_hub");
  pointer_ = &ui::Picture(object(), "pointer", "progression/wheel_pointer", {0, -424}).object();
  pointer_->pivot = {0.5f, 1.0f / 3};
}

void WheelView::AddSectors() {
  for (int i = 0; i < std::ssize(kWheelSectors); ++i) {
    Object& sector = disc_->AddChild(fmt::format("sector{}", i));
    // Turned back by as much as the disc will turn forward: sector 1 sits at -54 degrees and is
    // upright once the disc is at 54.
    sector.rotation = -SectorAngle(i);
    ui::Picture(sector, "icon", kWheelSectors[i].icon, {0, -224}, {118, 118});
    amounts_.push_back(&ui::Text(sector, "amount", "", {0, -310}, {176, 56}, ui::kLight.Sized(38)));
    amounts_.back()->style.wrap = false;
  }
}

void WheelView::AddLights() {
  for (int i = 0; i < kBulbs; ++i) {
    const Vec2 at = Vec2{0, -kBulbRadius}.Rotated((static_cast<float>(i) + 0.5f) * 360 / kBulbs);
    bulbs_.push_back(&ui::Picture(object(), "bulb", "progression/wheel_bulb", at).object());
  }
  // Waves of light run round the rim, each `wavelength` bulbs long.
  const auto light = [this](float phase, float wavelength, float glow) {
    for (int i = 0; i < kBulbs; ++i) {
      bulbs_[i]->alpha = std::clamp(0.5f + Wave(phase - static_cast<float>(i) / wavelength), 0.0f, 1.0f);
    }
    highlight_->alpha = glow;
  };
  // A wavelength has to divide the 20 bulbs, or the pattern breaks between the last and the first.
  // At 2 neighbours alternate, at 5 four waves run round, at 1 all bulbs pulse together.
  animator_.Add({.name = "Idle", .length = 1.6f, .pose = [light](float t) { light(t, 2, 0); }, .loop = true});
  animator_.Add({.name = "Spin",
                 .length = WheelOfFortune::kSpinSeconds,
                 .pose = [light](float t) { light(14 * t, 5, 0); },
                 .next = "Win"});
  animator_.Add({.name = "Win",
                 .length = 1.8f,
                 .pose = [light](float t) { light(6 * t, 1, std::abs(Wave(2 * t))); },
                 .next = "Idle"});
}

void WheelView::OnEnable() {
  for (int i = 0; i < std::ssize(kWheelSectors); ++i) amounts_[i]->text = AmountText(kWheelSectors[i]);
  Listen(WheelOfFortune::instance->started, [this] { animator_.Trigger("Spin"); });
  animator_.Trigger("Idle");
}

void WheelView::Update() {
  const WheelOfFortune& wheel = *WheelOfFortune::instance;
  disc_->rotation = wheel.rotation();
  // Before the first spin a peg rests right under the pointer.
  const float tilt = wheel.isStarted() ? PointerTilt(wheel.rotation()) : 0;
  // Closes half the gap per frame at 60 frames a second; the cap keeps frames longer than 1/30 s
  // from overshooting.
  pointer_->rotation = Lerp(pointer_->rotation, tilt, std::min(30 * Time::delta(), 1.0f));
}

}  // namespace pg
