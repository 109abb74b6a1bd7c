#pragma once

#include <optional>

#include "engine/engine.h"

namespace pg {

namespace CommonEventLogic {
class CloseWindowFruitEvent;
class CurrencyController;
struct EventScene;
}  // namespace CommonEventLogic

/// The rewind packs of the four events. A pack's sum passes from the choice to the grant through the preference store.
class EventRewinds : public Singleton<EventRewinds> {
 public:
  struct Payment {
    double sum;
    Sprite currency;
  };

  /// Notes the scene's event and the income of the pack that holds the button; nothing outside the event scenes.
  static void Prepare(const Object& button);
  /// Adds the noted sum to the noted event's balance, in any scene. Nothing when the note names no event.
  static std::optional<Payment> Pay();
  /// Flies the currency of the scene's event to its counter.
  static void FlyCurrency();

  explicit EventRewinds(const CommonEventLogic::EventScene& scene);

 private:
  int event_;
  CommonEventLogic::CurrencyController& currency_;
  CommonEventLogic::CloseWindowFruitEvent& closeWindowFruit_;
};

}  // namespace pg
