#pragma once

#include <optional>

#include "event_variants/event_rules.h"

namespace pg::CommonEventLogic {

/// Keeps an event's board between visits, and pays what its pots earn while the player is elsewhere in the game.
class EventProgress {
 public:
  static constexpr double kStartingBalance = 500;

  explicit EventProgress(const EventRules& rules) : rules_(rules) {}

  /// The board last loaded or saved.
  const std::optional<BoardState>& board() const { return board_; }
  BoardState BoardOrNew() const { return board_ ? *board_ : rules_.NewBoard(); }

  /// Reads the stored board, or clears away what a finished run has left. The period away goes on, or begins.
  void Load();
  void SaveProgress(BoardState board, bool isBackup = false);
  void ResetProgress();

  /// Begins a period away from the event's scene.
  void RememberDate();
  /// Ends that period and adds its income to the stored balance.
  void CountOfflineIncome();

 private:
  double ReturnOfflineIncome(float time) const;

  const EventRules& rules_;
  std::optional<BoardState> board_;
};

}  // namespace pg::CommonEventLogic
