#pragma once

#include "events/countdown.h"
#include "events/windows/finish_event_window.h"

namespace pg::CommonEventLogic {

/// Says that an event waits for the one before it.
std::string ComingSoonText(const EventRules& rules);

/// The large tile of the events list: open, locked with a countdown that videos shorten, or coming soon.
class EventTile : public Component {
 public:
  EventTile(Event& event, FinishEventByTimeController& finishEvent);

 protected:
  void OnEnable() override;
  void OnPause(bool paused) override;

 private:
  enum class State { Open, Locked, ComingSoon };

  void UpdateTimer();
  void OpenEvent();
  void BlockEvent();
  void SetComingSoon();
  void SetState(State state);
  void LoadScene();
  void SkipDay();

  Event& event_;
  FinishEventByTimeController& finishEvent_;
  Object* activePanel_;
  Object* unactivePanel_;
  Object* comingSoonPanel_;
  Object* activeTimer_;
  Countdown* endCountdown_;
  Countdown* openingCountdown_;
};

}  // namespace pg::CommonEventLogic
