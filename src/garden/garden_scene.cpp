/*
 * Assembles the garden scene from its skeleton and returns pointers to the parts that other
 * features extend. The order of the steps matters, because later ones use what earlier ones made:
 * the windows need the HUD's buttons and the board's OpenFlowerStorage, and the guidance needs the
 * HUD and the overlay. Progression comes last and receives the filled GardenScene.
 */
#include "garden/garden_scene.h"

#include "frame/kit/kit.h"
#include "frame/loading/load_scene_system.h"
#include "frame/settings/settings_window.h"
#include "frame/windows/exit_game_window.h"
#include "frame/windows/touch_controller.h"
#include "garden/board/locked_slot_window.h"
#include "garden/board/open_flower_storage.h"
#include "garden/board/slot_groups.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/hints/board_hints.h"
#include "garden/hints/delete_tutorial_controller.h"
#include "garden/income/click_on_flower_controller.h"
#include "garden/market/flower_buy_panel.h"
#include "garden/market/market_window.h"
#include "garden/merge_scene_controller.h"
#include "garden/opening_mechanic_logic.h"
#include "garden/scene/hud.h"
#include "garden/scene/scenery.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/badges_system.h"
#include "progression/level/level_controller.h"
#include "progression/level/new_level_window.h"
#include "progression/progression.h"
#include "services/services.h"

namespace pg {
namespace {

/// The bed that level 2 opens.
constexpr int kBedForFirstBuying = 2;
constexpr int kAirOrder = 1000;
constexpr int kHintOrder = 1000;

// The beds are made before the box spawner, which takes one of them by reference. Index 2 is the
// third bed, so AddBeds must supply at least three.
void AddBoard(Object& scripts, Object& world) {
  AddScenery(world);
  scripts.Add<FlowerPotsController>(AddPots(world));
  const auto& beds = scripts.Add<FlowerbedsController>(AddBeds(world));
  scripts.Add<FlowersPrefabAndSprites>();
  scripts.Add<OpenFlowerStorage>();
  scripts.Add<SpawnFlowersBox>(*beds.flowersbedsArray[kBedForFirstBuying]);
  scripts.Add<ClickOnFlowerController>();
}

// Takes the garden by reference to fill in its two locked-slot windows. The board and the HUD must
// exist already.
void AddWindows(GardenScene& garden) {
  Object& windows = *garden.windows;
  garden.extraFlowerbedWindow = &AddLockedSlotWindow(windows, SlotKind::Bed);
  garden.extraFlowerpotWindow = &AddLockedSlotWindow(windows, SlotKind::Pot);
  // The same two windows are handed to the storage as well, which AddBoard has created by now.
  OpenFlowerStorage::instance->extraFlowerbedWindow = garden.extraFlowerbedWindow;
  OpenFlowerStorage::instance->extraFlowerpotWindow = garden.extraFlowerpotWindow;
  garden.hud.marketBtn->Add<TouchController>(ui::AddWindow<MarketWindowController>(windows, "MarketWindow").object());
  garden.hud.levelBtn->Add<BadgesTouchSystem>(AddBadgesWindow(windows));
  // Made ahead of MergeSceneController, which takes it as an argument.
  auto& newLevelWindow = ui::AddWindow<NewLevelWindow>(windows, "NewLevelWindow");
  garden.scripts->Add<LoadScene>(ui::AddWindow<MergeSceneController>(windows, "MergeScene", newLevelWindow).object());
  AddSettingsWindows(windows, *garden.hud.settingsBtn);
  AddExitGameWindow(windows);
}

void AddGuidance(const GardenScene& garden, UIManagerSystem& manager) {
  Object& scripts = *garden.scripts;
  // One parent for the hands of both hint components, so BoardHints can fade them all together,
  // the sell hint included, by setting its alpha.
  Object& hands = garden.hud.root->AddChild("hints");
  hands.order = kHintOrder;
  scripts.Add<BoardHints>(hands);
  scripts.Add<DeleteTutorialController>(hands);
  scripts.Add<OpeningMechanicLogic>(garden.hud);

  // The two callbacks below keep a reference to this component, so it must live for as long as the
  // manager may call them.
  const auto& tutorial =
      scripts.Add<TutorialSystem>(*garden.overlay, *garden.hud.accelerationBtn, *garden.hud.rewindTimeBtn);
  manager.tutorialOnScreen = [&tutorial] { return tutorial.CheckActiveTutorials(); };
  // During the acceleration and rewind steps this holds back each button except the one that the
  // active step points at. With the rewind step active, the rewind button gives false and stays
  // usable, while the market button gives true. Outside those steps the answer is false for all
  // buttons.
  manager.tutorialHoldsButton = [&tutorial](const TouchController& button) {
    const bool pointedAt = (button.isAccelerationBtn && tutorial.openAccelerationTutorial.active()) ||
                           (button.isRewindBtn && tutorial.openRewindTutorial.active());
    return tutorial.CheckAccelerationRewindActiveTutorial() && !pointedAt;
  };
}

}  // namespace

GardenScene BuildGardenScene(Object& scene) {
  const ui::SceneSkeleton skeleton = ui::BuildSceneSkeleton(scene);
  Object& scripts = skeleton.scripts;
  // The struct holds plain pointers and frees nothing; its remaining fields stay null until the
  // steps below set them.
  GardenScene garden{.scripts = &scripts, .windows = &skeleton.windows, .overlay = &skeleton.overlay};
  scripts.Add<LevelController>();
  scripts.Add<BadgesSystem>();
  scripts.Add<MarketWindow>();
  // Has to precede AddWindows, which reaches OpenFlowerStorage through its instance.
  AddBoard(scripts, skeleton.world);
  garden.air = &skeleton.world.AddChild("air");
  garden.air->order = kAirOrder;
  // The windows and the guidance attach components to these buttons, so the HUD is built before
  // both.
  garden.hud = BuildGardenHud(scripts, skeleton.hud);
  AddWindows(garden);
  AddGuidance(garden, skeleton.manager);
  AddServicesToGarden(scripts, skeleton.windows);
  AddProgression(garden);
  return garden;
}

}  // namespace pg
