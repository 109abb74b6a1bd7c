#pragma once

#include <string_view>

#include "delivery/level/score_system.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

class CompleteLevelController;

/// Counts a level's time down and decides how it ends. A level ends, and pays, once.
class GameLogic : public Component {
 public:
  enum class State { Running, TimeUp, Won, Lost, Left };

  /// A served customer has left.
  static inline Signal<> CheckFinishGame;
  static void InvokeFinishingGame() { CheckFinishGame.Emit(); }

  GameLogic(ScoreSystem& score, Object& hud, Object& windows);

  /// Sets the clock running with the time that is left.
  void StartNewLevel() { state_ = State::Running; }
  /// The reward for the time-up window's video.
  void ContinueGame();
  void ShowPauseWindow();
  /// The player is leaving the scene, so the level must not end behind the loading screen.
  void Abandon() { state_ = State::Left; }
  void LogExitLevel(std::string_view reason) const;

  State state() const { return state_; }
  float levelTime() const { return levelTime_; }

  /// Play has stopped: whatever is being dragged must be let go.
  Signal<> stopped;

 protected:
  void OnEnable() override { Listen(CheckFinishGame, &GameLogic::CheckFinishGameWithCustomers); }
  void Update() override;
  void OnPause(bool paused) override;

 private:
  void CheckFinishGameWithCustomers();
  bool AllServed() const;
  void Finish();
  void Win(int stars);
  void Lose();
  void ShowTime();

  ScoreSystem& scoreSystem_;
  Label& timerText_;
  CompleteLevelController& successWindow_;
  Object& failWindow_;
  Object& failTimerWindow_;
  Object& pauseWindow_;
  State state_ = State::Running;
  float levelTime_;
  int countOfCompletedOrders_ = 0;
  bool isContinued_ = false;
};

}  // namespace pg::FlowerDelivery
