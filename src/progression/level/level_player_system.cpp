/*
 * Builds the level emblem with its bar and keeps both in step with the board. Each
 * ChangeLevelProgress signal sums up the flowers on the beds and in the pots, fills the bar by
 * that sum, and refreshes the emblem. Until the first signal the progress stays 0, as the start
 * only sets the emblem and the music.
 */
#include "progression/level/level_player_system.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "garden/board/slot_groups.h"
#include "progression/level/badges_system.h"
#include "progression/level/level_controller.h"

namespace pg {
namespace {

constexpr float kFullFill = 0.99f;
constexpr float kEmblemScale = 0.88f;

/// How many flowers of level 1 went into those on the slots.
double Worth(const auto& slots) {
  double sum = 0;
  for (const FlowerStorage* slot : slots) {
    const OpeningStorage& state = slot->state;
    // Two equal flowers merge into the next level, so each level doubles the worth: levels 1, 1
    // and 3 give 1 + 1 + 4 = 6. Boxes and empty slots add nothing.
    if (state.isBusy && !state.isBox && state.currentFlowerLevelIn > 0)
      sum += std::exp2(state.currentFlowerLevelIn - 1);
  }
  return sum;
}

}  // namespace

LevelPlayerSystem::LevelPlayerSystem(Object& hud, Vec2 at) {
  progressImage_ = &ui::AddBar(hud, "levelProgress", at + Vec2{150, -16}, {230, 56}).fill;
  levelBtn = &ui::PictureButton(hud, "levelBtn", {}, at, {160, 160}).object();
  levelImage_ = &ui::Picture(*levelBtn, "levelImage", "garden/emblem").object();
  highestLevelText_ = &ui::Text(*levelImage_, "highestLevelText", "", {}, {90, 80}, ui::kTitle);
  currentBadge_ = &AddBadge(*levelBtn, "currentBadge", {});
  levelImage_->scale = currentBadge_->scale = Vec2::All(kEmblemScale);
  resetIcon = &ui::Picture(*levelBtn, "resetIcon", "progression/icon_reset", {}, {164, 164}).object();
}

void LevelPlayerSystem::OnEnable() { Listen(ChangeLevelProgress, &LevelPlayerSystem::SetLevelProgress); }

void LevelPlayerSystem::OnStart() {
  if (!AudioManager::instance->CheckPlayingSound(ConstantsValues::musicKey)) PlaySound(ConstantsValues::musicKey);
  SetCurrentBadge();
}

void LevelPlayerSystem::SetLevelProgress() {
  const double sum =
      Worth(FlowerbedsController::instance->flowersbedsArray) + Worth(FlowerPotsController::instance->flowersPotsArray);
  // This is the worth of one flower above the highest: at level 3 the goal is 8, and a sum of 6
  // fills 0.75. It must stay a double, since 2^160 at the top level is beyond a float.
  const double maxLevelValue = std::exp2(LevelController::HighestFlowerLevel());
  progress_ = sum < maxLevelValue ? static_cast<float>(sum / maxLevelValue) : kFullFill;
  FillTo(*progressImage_, progress_, 0.3f);
  SetCurrentBadge();
}

// Shows exactly one of three pictures: the reset icon at the top level, otherwise the badge if one
// is owned, otherwise the plain emblem. The number's label is a child of the emblem and hides with
// it, so the badge is given the level too.
void LevelPlayerSystem::SetCurrentBadge() {
  const int level = LevelController::HighestFlowerLevel();
  const bool atTop = level == Limits::kFlowerLevels;
  const bool hasBadge = BadgesSystem::CountBadges() > 0;
  resetIcon->SetActive(atTop);
  currentBadge_->SetActive(!atTop && hasBadge);
  levelImage_->SetActive(!atTop && !hasBadge);
  highestLevelText_->text = std::to_string(level);
  ShowBadge(*currentBadge_, BadgesSystem::CurrentBadge(), level);
}

}  // namespace pg
