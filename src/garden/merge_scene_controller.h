#pragma once

#include "engine/engine.h"

namespace pg {

class NewLevelWindow;

/// The cut-scene of a new level: two flowers whirl together into the new one, and the level-up window follows. It plays
/// when its object is shown.
class MergeSceneController : public Component {
 public:
  explicit MergeSceneController(NewLevelWindow& newLevelPanel);

  /// Has the pictures and texts of the next level-up made ahead: its flowers here and the level-up window's.
  void PrepareFor(int level);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnBack() override { return true; }

 private:
  Routine Play();
  Routine CreateFlowers(int level);
  void Pose(float t);

  NewLevelWindow& newLevelPanel_;
  Shade& shade_;
  Object& rays_;
  Object& firstFlowerPlace_;
  Object& secondFlowerPlace_;
  Object& newFlowerPlace_;
  Object& flash_;
  /// Hidden copies of the next level-up's flowers, at the size that the cut-scene shows them.
  Object& upcoming_;
  ParticleSystem& particleSpawn_;
  Animator& animator_;
};

}  // namespace pg
