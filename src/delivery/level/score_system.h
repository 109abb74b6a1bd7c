#pragma once

#include <array>

#include "delivery/data/level_data.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// The level's score, the stars that it has reached and the bar that shows both.
class ScoreSystem : public Component {
 public:
  static inline Signal<int> SetGameScore;
  static void SetLevelScore(int score) { SetGameScore.Emit(score); }

  explicit ScoreSystem(Object& hud);

  int levelScore() const { return levelScore_; }
  int CountStars() const;

 protected:
  void OnEnable() override { Listen(SetGameScore, &ScoreSystem::AddScore); }

 private:
  void AddScore(int score);
  Routine AnimateBar();

  std::array<int, kStarCount> scoreForStars_;
  Label& levelScoreText_;
  std::array<Image*, kStarCount> segments_{};
  std::array<Image*, kStarCount> starsImage_{};
  int levelScore_ = 0;
};

}  // namespace pg::FlowerDelivery
