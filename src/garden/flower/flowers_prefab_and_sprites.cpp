#include "garden/flower/flowers_prefab_and_sprites.h"

#include "frame/asset_loader_system.h"
#include "frame/items/item_art.h"
#include "garden/board/slot_groups.h"
#include "progression/level/level_controller.h"

namespace pg {
namespace {

constexpr double kReleaseSeconds = 120;
/// The highest level to release, for each ten levels of the player.
constexpr int kReleaseUpTo[] = {0, 0, 7, 14, 23, 32, 41, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140};

}  // namespace

Task<Sprite> FlowersPrefabAndSprites::GetFlowerPrefab(int index) {
  const auto item = co_await AssetLoaderSystem::instance->GetFlower(index);
  co_return item ? item->sprite : Sprite();
}

Sprite FlowersPrefabAndSprites::FlowerSprite(int level) { return ItemSprite(ItemKind::Flower, level); }

void FlowersPrefabAndSprites::OnStart() {
  Every(kReleaseSeconds, kReleaseSeconds,
        [this] { Unload(1, kReleaseUpTo[LevelController::HighestFlowerLevel() / 10]); });
}

void FlowersPrefabAndSprites::Unload(int startValue, int maxValue) {
  const std::vector<int> onBeds = FlowerbedsController::instance->CheckAllLevelsInFlowerbeds();
  const std::vector<int> inPots = FlowerPotsController::instance->CheckAllLevelsInFlowerPots();
  for (int level = startValue; level <= maxValue; ++level) {
    if (std::ranges::count(onBeds, level) || std::ranges::count(inPots, level)) continue;
    DeleteLinksOnFlowersInArray(level - 1, level);
  }
}

void FlowersPrefabAndSprites::DeleteLinksOnFlowersInArray(int minValue, int maxValue) {
  for (int index = minValue; index < maxValue; ++index) AssetLoaderSystem::instance->flowers[index] = nullptr;
}

}  // namespace pg
