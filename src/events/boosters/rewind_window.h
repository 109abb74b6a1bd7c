#pragma once

#include "events/board/event_board.h"
#include "events/windows/close_window_fruit_event.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// One panel of the rewind window: a span of time, and what the pots would earn in it at their present rate.
class FruitRewindTime : public Component {
 public:
  /// Whole hours make a pack of the shop; anything less is given for a video.
  FruitRewindTime(const EventRules& rules, const EventBoard& board, int minutes);

  double ReturnIncome() const { return board_.CountIncomePerSecond() * 60 * minutes_; }
  ui::GlossyButton& buyRewindBtn() const { return *buyRewindBtn_; }

 protected:
  void OnEnable() override;

 private:
  const EventBoard& board_;
  int minutes_;
  Label* incomeHoursText_;
  ui::GlossyButton* buyRewindBtn_;
};

/// Pays minutes of the pots' income for a video, and offers the shop's packs of hours.
class FruitRewindWindow : public Component {
 public:
  FruitRewindWindow(const EventRules& rules, const EventBoard& board, CurrencyController& currency);

  CloseWindowFruitEvent& closeWindowFruit;
  /// One hour and three hours. The shop answers their buttons.
  FruitRewindTime* smallPack;
  FruitRewindTime* bigPack;

 private:
  void GetRewindTime();

  CurrencyController& currency_;
  FruitRewindTime* freePanel_;
};

/// The event screen's button for the rewind, which works while a pot holds an item.
class RewindButton : public Component {
 public:
  explicit RewindButton(Object& window);

 private:
  void SetRewindBtnStatus(bool status);

  Button& button_;
};

}  // namespace pg::CommonEventLogic
