/*
 * Puts the play scene together from its backdrop, systems, hazards, tutorials and controls, and
 * returns references to the parts. The loader must already hold the wanted level, since the logic
 * takes its time limit as it is built. From then on the logic drives the scene through its stopped
 * signal, while the scene manager is given callbacks for finding active tutorials and for opening
 * the pause window.
 */
#include "delivery/level/level_scene.h"

#include "delivery/beds/hazards.h"
#include "delivery/data/level_loader.h"
#include "delivery/layers.h"
#include "delivery/tutorials/first_tutorials.h"
#include "delivery/tutorials/hint_hand.h"
#include "delivery/tutorials/tool_tutorials.h"
#include "delivery/tutorials/tutorial_steps.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr Vec2 kBinPosition{452, 508};
constexpr float kBinScale = 0.84f;
constexpr Vec2 kPauseButtonPosition{466, -892};

// Clears whatever is in the player's hand. The signal behind this is also sent for a pause and
// before the offer of more time, after which play can go on, so flowers go back to their beds.
void DestroyInstancesAfterFinishingGame(const LevelScene& level) {
  level.palettes.DeleteItemInstances();
  level.tools.DestroyInstances();
  level.fields.ReturnFlowersToFieldPosition();
}

}  // namespace

LevelScene BuildLevelScene(Object& scene) {
  const ui::SceneSkeleton skeleton = ui::BuildSceneSkeleton(scene);
  Object& scripts = skeleton.scripts;
  Object& world = skeleton.world;
  ui::Picture(world, "wall", "delivery/shop_wall", {0, -560});
  ui::Picture(world, "floor", "delivery/shop_floor", {0, 380}).object().order = LevelOrder::kFloor;
  auto& bin = CommonEventLogic::AddBin(world, kBinPosition);
  bin.object().order = LevelOrder::kBeds;
  bin.object().scale = Vec2::All(kBinScale);

  Object& tutorialParent = scene.AddChild("tutorials");
  tutorialParent.order = LevelOrder::kTutorials;
  // The tables, the beds and the score get names of their own because later initializers need
  // them, and the level they belong to does not exist until its braces close.
  auto& tables = scripts.Add<TablesSystem>(world.AddChild("tables"));
  auto& fields = scripts.Add<FieldsSystem>(world.AddChild("beds"), bin);
  auto& score = scripts.Add<ScoreSystem>(skeleton.hud);
  const LevelScene level{.scripts = scripts,
                         .windows = skeleton.windows,
                         .tutorialParent = tutorialParent,
                         .tables = tables,
                         .customers = scripts.Add<CustomerSystem>(tables),
                         .fields = fields,
                         .palettes = skeleton.hud.AddChild("palettes").Add<PaletteBar>(fields),
                         .tools = scripts.Add<LevelInventoryToolController>(world.AddChild("tools")),
                         .score = score,
                         .logic = scripts.Add<GameLogic>(score, skeleton.hud, skeleton.windows)};
  // Before the tutorials, as the rake's looks for a weed of the first roll.
  scripts.Add<HazardSpawner>(fields);
  AddFirstTutorials(level);
  AddToolTutorials(level);
  scripts.Add<SoftTutorialController>(level, skeleton.hud);

  // The level is captured by copy, as the local one ends with this function. It holds only
  // references, so the copy still reaches the same systems.
  level.logic.stopped.Connect(&scripts, [level] { DestroyInstancesAfterFinishingGame(level); });
  skeleton.manager.tutorialOnScreen = [&tutorialParent] { return CheckActiveTutorials(tutorialParent); };
  // The capture binds to the logic component itself and not to the local level, so it stays usable
  // after the return.
  skeleton.manager.sceneBack = [&logic = level.logic] { logic.ShowPauseWindow(); };
  // It pauses only where the key would, and not while a tutorial step waits for the player.
  ui::BackKeyButton(skeleton.hud, "pauseBtn", "delivery/pause", kPauseButtonPosition, 124, skeleton.manager);
  return level;
}

}  // namespace pg::FlowerDelivery
