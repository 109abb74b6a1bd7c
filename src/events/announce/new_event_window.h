#pragma once

#include "event_variants/event_rules.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// Tells the player in the garden that an event, or the delivery mode, has opened, and leads there.
class NewEventWindow : public Component {
 public:
  NewEventWindow();

  void ShowEvent(const EventRules& rules);
  void ShowDelivery();

  /// An empty place of 700 x 540 for the delivery mode's picture, with room for its words below.
  Object& deliveryPanel() const { return *deliveryPanel_; }
  Signal<> enterDelivery;

 private:
  void LoadEventScene();

  Object* eventPanel_;
  Object* deliveryPanel_;
  /// Null while the delivery mode is shown.
  const EventRules* announced_ = nullptr;
};

}  // namespace pg::CommonEventLogic
