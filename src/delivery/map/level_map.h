#pragma once

#include <array>
#include <vector>

#include "delivery/data/level_data.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// A level's house on the map. It is grey and locked until it is opened.
class LevelButtonController : public Button {
 public:
  explicit LevelButtonController(int level);

  void OpenLevel();
  void SetCompletedStars(int starCount);
  void SetUncompletedStars();
  /// Marks the level to play next: the van stands where its stars will be.
  void ParkVan();

 private:
  const int level_;
  Image& house_;
  Object& blockImage_;
  Label& levelText_;
  Object& starRow_;
  std::array<Image*, kStarCount> stars_{};
};

/// The road of houses, one for each level on offer, and the sign that tells what opens more.
class LevelMapController : public Component {
 public:
  /// Fills its object, which must have a size.
  LevelMapController();

  void OpenAllLevels();
  /// How far the map scrolls to show this level among `availableLevels`.
  static float ScrollTarget(int level, int availableLevels);

 protected:
  void OnStart() override { ScrollToFirstOpenLevel(); }

 private:
  void SetCompletedOpenedLevels();
  void ScrollToFirstOpenLevel();

  ScrollView& levelScroll_;
  int availableLevelsCount_;
  std::vector<LevelButtonController*> levels_;
};

}  // namespace pg::FlowerDelivery
