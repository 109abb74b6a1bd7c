/*
 * Draws a balloon's reward, words it for the window and pays it out. A table row for each kind
 * holds the picture, the text keys, the factor and the duration. Of sets a flower level only for
 * the two kinds with boxes, and that level later decides how the text is filled in. Pay turns the
 * kind into a call to the system concerned.
 */
#include "progression/balloon/flying_reward.h"

#include "engine/base/random.h"
#include "frame/localization/localization_manager.h"
#include "garden/board/slot_groups.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "platform/platform.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/level/level_controller.h"

namespace pg {
namespace {

using Kind = FlyingReward::Kind;

struct Terms {
  std::string_view icon;
  std::string_view title;
  std::string_view text;
  float factor = 1;
  int seconds = 0;
};

/// By kind.
constexpr Terms kTerms[] = {
    {"progression/boxes", "fr_gift_title", "fr_filling_field_text"},
    {"progression/acceleration_small", "fr_acceleration_title", "fr_acceleration_text", ExtraAcceleration::kFactor, 60},
    {"progression/extra_income", "fr_performance_title", "fr_performance_text", ExtraFlowerPerformanceSystem::kFactor,
     120},
    {"progression/discount", "fr_discount_title", "fr_deacreasing_costs_text", DecreasePriceSystem::kFactor, 60},
    {"progression/boxes_rich", "fr_gift_title", "fr_filling_field_text"},
};

// Kinds count from 1 and rows from 0, so kDiscount, which is 4, reads row 3. The rows must keep
// the order of the enum.
const Terms& TermsOf(Kind kind) { return kTerms[static_cast<int>(kind) - 1]; }

// One box for each opened flowerbed, both in the text and in the payment.
int CountBoxes() { return FlowerbedsController::instance->CountOpenedFlowerbeds(); }

}  // namespace

FlyingReward FlyingReward::SelectRandomReward() {
  return Of(static_cast<Kind>(1 + Random::Game().Int(0, std::size(kTerms))));
}

FlyingReward FlyingReward::Of(Kind kind) {
  if (kind != Kind::kBoxes && kind != Kind::kHigherBoxes) return {kind};
  // The higher boxes are one level above the chosen one, but the cap holds for both kinds: when
  // the chosen level is already the highest, they come out equal.
  const int level = LevelController::CountAndChooseLevel() + (kind == Kind::kHigherBoxes ? 1 : 0);
  return {kind, std::min(level, Limits::kFlowerLevels)};
}

std::string_view FlyingReward::Icon() const { return TermsOf(kind).icon; }

std::string FlyingReward::Title() const { return Localized(TermsOf(kind).title, {std::to_string(flowerLevel)}); }

std::string FlyingReward::Text() const {
  const Terms& terms = TermsOf(kind);
  // A level above 0 marks a reward of boxes, whose text takes their number instead of an effect
  // and a duration.
  if (flowerLevel > 0) return Localized(terms.text, {std::to_string(CountBoxes())});
  // A gain is told as a factor, a cut in per cent.
  const float effect = terms.factor > 1 ? terms.factor : (1 - terms.factor) * 100;
  return Localized(terms.text, {CurrentCulture().FormatGeneral(effect), std::to_string(terms.seconds)});
}

void FlyingReward::Pay() const {
  const auto [icon, title, text, factor, seconds] = TermsOf(kind);
  // The systems for income and discount are components of the same object as
  // AccelerationTimeSystem, so they are looked up there.
  const Object& scripts = AccelerationTimeSystem::instance->object();
  switch (kind) {
    case Kind::kBoxes:
    case Kind::kHigherBoxes: return SpawnFlowersBox::instance->SpawnFlowersAndMakeQueue(flowerLevel, CountBoxes());
    case Kind::kAcceleration:
      return AccelerationTimeSystem::instance->IncreaseFrequencyByExtraAcceleration(factor, seconds);
    case Kind::kExtraIncome:
      return scripts.Get<ExtraFlowerPerformanceSystem>()->IncreasePerformanceByExtraPerformance(factor, seconds);
    case Kind::kDiscount: return scripts.Get<DecreasePriceSystem>()->DecreasePriceByExtraDiscount(factor, seconds);
  }
}

}  // namespace pg
