/*
 * Supplies flower pictures by level and keeps the set in memory close to what the board needs.
 * Each change of level progress, which a finished merge also announces, rebuilds a hidden object
 * with the pictures that the next merges may show. A timer drops cached pictures of low levels
 * that stand in no slot. Levels count from 1 and cache indices from 0, so level 5 sits at index 4.
 */
#include "garden/flower/flowers_prefab_and_sprites.h"

#include "frame/asset_loader_system.h"
#include "frame/items/item_art.h"
#include "frame/kit/kit.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/scene/effects.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_player_system.h"

namespace pg {
namespace {

// The timer first fires after this time and then repeats at the same interval.
constexpr double kReleaseSeconds = 120;
/// The highest level to release, for each ten levels of the player.
constexpr int kReleaseUpTo[] = {0, 0, 7, 14, 23, 32, 41, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140};

}  // namespace

Task<Sprite> FlowersPrefabAndSprites::GetFlowerPrefab(int index) {
  const auto item = co_await AssetLoaderSystem::instance->GetFlower(index);
  co_return item ? item->sprite : Sprite();
}

Sprite FlowersPrefabAndSprites::FlowerSprite(int level) { return ItemSprite(ItemKind::Flower, level); }

void FlowersPrefabAndSprites::OnEnable() {
  Listen(LevelPlayerSystem::ChangeLevelProgress, &FlowersPrefabAndSprites::PrepareMerges);
}

// Slots holding 3, 1 and 3 give the levels 1 and 3, so the pictures of 2 and 4 are made. Levels
// below 1 are dropped, and so is the top level, which has nothing above it.
void FlowersPrefabAndSprites::PrepareMerges() {
  std::vector<int> levels = FlowerbedsController::instance->CheckAllLevelsInFlowerbeds();
  std::ranges::copy(FlowerPotsController::instance->CheckAllLevelsInFlowerPots(), std::back_inserter(levels));
  std::erase_if(levels, [](int level) { return level < 1 || level >= Limits::kFlowerLevels; });
  // Sorting puts equal levels side by side, which `unique` needs, and makes the list comparable
  // with the last one.
  std::ranges::sort(levels);
  levels.erase(std::ranges::unique(levels).begin(), levels.end());
  // The handle is tested too, so that the first run builds the merge burst even when the board has
  // no levels to offer.
  if (mergesAhead_ && levels == levelsAhead_) return;
  levelsAhead_ = levels;

  if (mergesAhead_) Destroy(*mergesAhead_);
  mergesAhead_ = object().AddChild("mergesAhead");
  mergesAhead_->Hide();
  Stage::Get().KeepReady(*mergesAhead_);
  KeepMergeBurstReady(*mergesAhead_);
  for (const int level : levels) {
    const float size = FlowerController::PlantSize(level + 1);
    ui::Picture(*mergesAhead_, "flower", FlowerSprite(level + 1), {}, Vec2::All(size));
  }
}

void FlowersPrefabAndSprites::OnStart() {
  // The highest flower level divided by ten picks the entry: 25 gives index 2 and releases up to
  // level 7. Below 20 the entry is 0 and the loop in Unload does not run. The table has 17
  // entries, so it covers levels up to 169.
  Every(kReleaseSeconds, kReleaseSeconds,
        [this] { Unload(1, kReleaseUpTo[LevelController::HighestFlowerLevel() / 10]); });
}

void FlowersPrefabAndSprites::Unload(int startValue, int maxValue) {
  const std::vector<int> onBeds = FlowerbedsController::instance->CheckAllLevelsInFlowerbeds();
  const std::vector<int> inPots = FlowerPotsController::instance->CheckAllLevelsInFlowerPots();
  for (int level = startValue; level <= maxValue; ++level) {
    if (std::ranges::count(onBeds, level) || std::ranges::count(inPots, level)) continue;
    // Clears exactly one entry, the index of this level.
    DeleteLinksOnFlowersInArray(level - 1, level);
  }
}

void FlowersPrefabAndSprites::DeleteLinksOnFlowersInArray(int minValue, int maxValue) {
  for (int index = minValue; index < maxValue; ++index) AssetLoaderSystem::instance->flowers[index] = nullptr;
}

}  // namespace pg
