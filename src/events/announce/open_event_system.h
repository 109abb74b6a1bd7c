#pragma once

#include "events/announce/new_event_window.h"
#include "events/countdown.h"
#include "events/run/event.h"

namespace pg::CommonEventLogic {

/// Watches one event's schedule from the garden, and announces each run once, as it opens.
class OpenEventSystem : public Component {
 public:
  OpenEventSystem(Event& event, NewEventWindow& window);

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  void StartTimerToOpenEvent();
  void StartTimerToStart(float timer);
  void ShowAvailableEvent();
  bool Announced() const;
  void Announce();

  Event& event_;
  NewEventWindow& window_;
  Countdown& countdown_;
};

}  // namespace pg::CommonEventLogic
