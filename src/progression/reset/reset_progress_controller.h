#pragma once

#include "engine/scene/object.h"

namespace pg {

class ParticleSystem;

/// Starts the garden again from the top level, for crystals and a lasting bonus. `ResetCount()` tells how often.
class ResetProgressController : public Singleton<ResetProgressController> {
 public:
  static constexpr int kCrystalReward = 50;

  /// Offers the reset at the top level. Call with the level that a merge has made, before the level-up hub runs.
  void ShowResetWindow(int level);
  void SpawnResetProgressWindow();
  void ResetProgress();
  /// Starts the game again from its loading scene.
  static void Reload();

  Handle<Object> resetProgressWindow;
  Handle<ParticleSystem> particleSystem;
  /// Takes all input between the reset and the rebuilding of the board.
  Handle<Object> inputBlocker;

 private:
  Routine RebuildBoard();
};

}  // namespace pg
