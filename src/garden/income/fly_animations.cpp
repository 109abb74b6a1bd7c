#include "garden/income/fly_animations.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"

namespace pg {
namespace {

constexpr int kPieces = 12;
constexpr float kPieceSeconds = 0.85f;
/// The part of a piece's flight in which it bursts outward, before it heads for the target.
constexpr float kBurst = 0.35f;
constexpr int kFlightOrder = Order::kOverlay - 1;

int OrderOf(const Object& object) { return object.order + (object.parent() ? OrderOf(*object.parent()) : 0); }

}  // namespace

void FlyInto(Object& target, const Sprite& sprite, Vec2 from) {
  Object& flight = target.parent()->AddChild("flight", target.position);
  flight.order = kFlightOrder - OrderOf(*target.parent());
  const Vec2 start = flight.CanvasTransform().Undo(from);
  Random& random = Random::Looks();
  for (int i = 0; i < kPieces; ++i) {
    Object& piece = flight.AddChild("piece", start, Vec2::All(random.Float(64, 88)));
    piece.Add<Image>(sprite);
    piece.scale = {};
    const Vec2 spread = start + Vec2{0, -random.Float(70, 200)}.Rotated(random.Float(-130, 130));
    const float spin = random.Float(-200, 200);
    TweenValue(&piece, kPieceSeconds, [&piece, start, spread, spin](float t) {
      const float homeward = Eased(Ease::InCubic, std::max(0.0f, (t - kBurst) / (1 - kBurst)));
      piece.position = Lerp(start, spread, Eased(Ease::OutCubic, std::min(t / kBurst, 1.0f))) * (1 - homeward);
      piece.scale = Vec2::All(t < 1 ? Curve(t, {{0, 0}, {0.2f, 1.1f}, {0.8f, 1}, {1, 0.7f}}) : 0);
      piece.rotation = spin * t * (1 - t);
    }).With(Ease::Linear).Delay((kFlightSeconds - kPieceSeconds) * i / kPieces).OnComplete(&target, [&target] {
      target.scale = Vec2::All(1.25f);
      ScaleTo(target, 1.0f, 0.2f);
    });
  }
  TweenValue(&flight, kFlightSeconds, [](float) {}).OnComplete(&flight, [&flight] { Destroy(flight); });
}

void CoinsFlyAnimController::ShowSoftCoinAnimationWithoutAddingIncome(Vec2 from) {
  PlaySound(ConstantsValues::coinsFlySound);
  FlyInto(target_, LoadSprite("ui/coin"), from);
  After(kFlightSeconds, [] {
    if (SoftCurrency::instance) SoftCurrency::instance->SetTotalSoftCurrencyText();
  });
}

CrystalFlyAnimController::CrystalFlyAnimController(HardCurrency& hardCurrency, Object& target) : hardCurrency_(hardCurrency), target_(target) {}

void CrystalFlyAnimController::ShowHardCoinAnimation(int income, Vec2 from) {
  const int flight = ++flights_;
  owed_[flight] = income;
  if (!running()) return Land(flight);
  PlaySound(ConstantsValues::crystalFlySound);
  FlyInto(target_, LoadSprite("ui/crystal"), from);
  After(kFlightSeconds, [this, flight] { Land(flight); });
}

void CrystalFlyAnimController::ShowHardCoinAnimationWithoutAddingIncome(Vec2 from) {
  Log("ShowHardCoinAnimationWithoutAddingIncome");
  ShowHardCoinAnimation(0, from);
}

void CrystalFlyAnimController::Land(int flight) {
  if (const auto owed = owed_.extract(flight)) HardCurrency::SetHardCurrencyValue(owed.mapped());
  if (hardCurrency_) hardCurrency_->SetTotalHardCurrencyText();
}

void CrystalFlyAnimController::CreditAll() {
  while (!owed_.empty()) Land(owed_.begin()->first);
}

}  // namespace pg
