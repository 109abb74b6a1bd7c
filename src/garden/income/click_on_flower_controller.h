/*
 * Holds a tap count that is restored on creation and stored again with each change, so it survives
 * leaving the game on the same day.
 */
#pragma once

#include "engine/engine.h"

namespace pg {

/// Counts today's taps on potted flowers.
class ClickOnFlowerController : public Singleton<ClickOnFlowerController> {
 public:
  double CountOfTotalClickOnFlower() const { return countOfTotalClickOnFlower_; }
  void SetCountOfTotalClickOnFlower(double count);
  void IncrementTotalClickCount();

 protected:
  void OnCreate() override;

 private:
  double countOfTotalClickOnFlower_ = 0;
};

}  // namespace pg
