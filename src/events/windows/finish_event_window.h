#pragma once

#include "events/countdown.h"
#include "events/event_art.h"
#include "events/run/event.h"

namespace pg::CommonEventLogic {

/// Ends a run: it shows the level reached and the wait for the next event, and leads to the events list.
class FinishEventWindow : public Component {
 public:
  enum class Reason { TopLevel, TimeOver };

  explicit FinishEventWindow(Reason reason);

  /// Shows the window and finishes the event. Does nothing unless the event is running. During a scene switch both
  /// wait until the canvas lifts, and come to nothing if the scene goes with it.
  void Open(Event& event);

 private:
  Routine OpenInSight(Event& event);

  ui::Window window_;
  ItemShowcase showcase_;
  Label* crystalIncomeText_ = nullptr;
  Label* nextEventText_;
  Countdown* countdown_;
};

/// Finishes every event whose week is over, when its scene starts and when the game comes back.
class FinishEventByTimeController : public Component {
 public:
  explicit FinishEventByTimeController(Object& windows);

  void SpawnFinishEventByTimeWindow(Event& event) { window_.Open(event); }

 protected:
  void OnStart() override { CheckFinishEvent(); }
  void OnPause(bool paused) override;

 private:
  void CheckFinishEvent();

  FinishEventWindow& window_;
};

}  // namespace pg::CommonEventLogic
