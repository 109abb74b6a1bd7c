/*
 * Pays out event rewind packs in two steps joined by the preference store. Prepare notes the event
 * and the sum, and Pay reads them back, so the payment does not depend on the scene still being
 * there.
 */
#include "shop/purchase/event_rewinds.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "events/event_scene.h"

namespace pg {
namespace {

using namespace CommonEventLogic;
using namespace ConstantsValues;

/// By the stored number of the event, which is its place in the cycle.
constexpr std::array kSumKeys = {lastFruitRewindSumKey, lastCactusRewindSumKey, lastMushroomRewindSumKey,
                                 lastVegetableRewindSumKey};

}  // namespace

// The event's kind serves as an index into kSumKeys and kEventCycle, so all three must keep the
// same order.
EventRewinds::EventRewinds(const EventScene& scene)
    : event_(static_cast<int>(scene.event.rules.kind)),
      currency_(scene.currency),
      closeWindowFruit_(scene.rewindWindow.closeWindowFruit) {}

void EventRewinds::Prepare(const Object& button) {
  const auto* pack = button.GetInParents<FruitRewindTime>();
  if (!instance || !pack) return;
  Saver::SetData(eventPurchase, instance->event_);
  Saver::SetDouble(kSumKeys[instance->event_], pack->ReturnIncome());
}

std::optional<EventRewinds::Payment> EventRewinds::Pay() {
  const int event = Saver::GetData(eventPurchase);
  // The number comes from the store and is used as an index, so anything outside 0 to 3 pays
  // nothing.
  if (event < 0 || event >= std::ssize(kSumKeys)) return std::nullopt;
  const EventRules& rules = RulesOf(kEventCycle[event]);
  const double sum = Saver::GetDouble(kSumKeys[event]);
  // In the noted event's own scene the sum goes through the live counter, and the rewind window is
  // told of the purchase; elsewhere it is added to the saved balance.
  if (instance && instance->event_ == event) {
    instance->currency_.SetCurrencyValue(sum);
    instance->closeWindowFruit_.isBought = true;
  } else {
    Saver::AddDouble(rules.progress.balance, sum);
  }
  return Payment{sum, rules.Picture("currency")};
}

void EventRewinds::FlyCurrency() {
  if (instance) instance->currency_.ShowNutAnimationWithoutAddingIncome();
}

}  // namespace pg
