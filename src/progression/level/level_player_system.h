#pragma once

#include "engine/engine.h"

namespace pg {

/// The HUD's level emblem, and the bar that shows how near the board is to making the next level.
class LevelPlayerSystem : public Singleton<LevelPlayerSystem> {
 public:
  static inline Signal<> ChangeLevelProgress;
  static void InvokeChangeLevelProgress() { ChangeLevelProgress.Emit(); }

  /// Builds the emblem at `at` under `hud`, with the bar to its right.
  LevelPlayerSystem(Object& hud, Vec2 at);

  void SetCurrentBadge();
  /// From 0 up to but not including 1.
  float progress() const { return progress_; }

  Object* levelBtn = nullptr;
  Object* resetIcon = nullptr;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void SetLevelProgress();

  Image* progressImage_ = nullptr;
  Object* levelImage_ = nullptr;
  Label* highestLevelText_ = nullptr;
  Object* currentBadge_ = nullptr;
  float progress_ = 0;
};

}  // namespace pg
