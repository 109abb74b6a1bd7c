#include "progression/progression.h"

#include "engine/engine.h"
#include "garden/garden_scene.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/offline/count_extra_coins_and_boxes_controller.h"
#include "progression/quests/achievement_system.h"
#include "progression/quests/daily_quests_system.h"
#include "progression/reset/reset_progress_controller.h"

namespace pg {

void AddProgressionSingletons() {
  AddPersistent<CountExtraCoinsAndBoxesController>("CountExtraCoinsAndBoxesController");
}

void AddProgression(const GardenScene& garden) {
  Object& scripts = *garden.scripts;
  scripts.Add<AccelerationTimeSystem>();
  scripts.Add<DecreasePriceSystem>();
  scripts.Add<ExtraFlowerPerformanceSystem>();
  scripts.Add<DailyQuestsSystem>();
  scripts.Add<AchievementSystem>();
  scripts.Add<ResetProgressController>();
}

}  // namespace pg
