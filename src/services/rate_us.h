#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Asks for a rating at every tenth level from 15 to 155, until the player has given one.
class RateUsSystem : public Singleton<RateUsSystem> {
 public:
  explicit RateUsSystem(Object& windowsParent);

  void SpawnRateUsWindow(int currentLevel);

 private:
  Object& rateUsWindow_;
};

/// Invites the player to rate the game in the store.
class RateUsWindow : public Component {
 public:
  RateUsWindow();
  void RateUsBtnListener();
};

/// With a network, opens the store page and counts the game as rated.
void RateGame();

}  // namespace pg
