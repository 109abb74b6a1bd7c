/*
 * Waits for an idle player and then points a hand at the next move for an order that is still
 * open. Update decides whether a hint may be shown, CheckOrder picks the move, and Bring turns it
 * into a drag or a tap on a tab. ShowHand takes the hand away again after two seconds.
 */
#include "delivery/tutorials/hint_hand.h"

#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/layers.h"
#include "delivery/tutorials/tutorial_steps.h"

namespace pg::FlowerDelivery {
namespace {

constexpr int kHintedLevels = 2;
constexpr float kIdleSeconds = 5;
constexpr float kHintSeconds = 2;

}  // namespace

SoftTutorialController::SoftTutorialController(const LevelScene& level, Object& parent)
    : level_(level), hand_(ui::AddHand(parent, "hintHand")) {
  hand_.object().order = LevelOrder::kTutorials - Order::kHud;
  hand_.object().Hide();
  // Both conditions must hold: level 2 with one level won gets hints, while a replay of level 1
  // after two wins gets none.
  SetEnabled(CurrentLevel().level <= kHintedLevels && Progress().ReturnNumberOfCompletedLevels() < kHintedLevels);
}

void SoftTutorialController::Update() {
  // A tutorial step has its own words and hand, so no hint is started over it.
  if (CheckActiveTutorials(level_.tutorialParent)) return;
  if (level_.logic.state() != GameLogic::State::Running) return hand_.object().Hide();
  if (idle_.Elapsed(kIdleSeconds)) CheckOrder();
}

void SoftTutorialController::CheckOrder() {
  const TableController* table = level_.tables.ReturnAvailableTable();
  const std::optional<OrderContents> line = table ? table->order().ReturnUncompletedOrder() : std::nullopt;
  if (!line) return;
  if (!level_.fields.First(&FieldPotController::isBusy)) return PlantFlowerTutorial(line->flowerIndex);
  for (const FieldPotController* bed : level_.fields.fields) {
    const Plant* plant = bed->ReturnFlowerInField();
    if (!plant) continue;
    if (plant->flowerIndex != line->flowerIndex) {
      PlantFlowerTutorial(line->flowerIndex);
    } else if (!table->order().CheckUncompletedOrder()) {
      // The pot comes before the flower: the flower is offered only when CheckUncompletedOrder
      // holds. A matching flower that is still growing gives no hint.
      PotTutorial(line->potIndex, *table);
    } else if (bed->CheckFlowerReadyToMove()) {
      DragFlowerTutorial(*plant, *table);
    }
  }
}

void SoftTutorialController::PotTutorial(int pot, const TableController& table) {
  Bring(Palette::Pots, pot, table.tablePanel());
}

void SoftTutorialController::DragFlowerTutorial(const Plant& flower, const TableController& table) {
  hand_.Drag(flower.object().CanvasPosition(), table.tablePanel());
  ShowHand();
}

void SoftTutorialController::PlantFlowerTutorial(int flower) {
  // With no free bed there is nowhere to plant, and no hint is shown.
  if (const auto* bed = level_.fields.Last(&FieldPotController::IsFree)) Bring(Palette::Seeds, flower, bed->object());
}

void SoftTutorialController::Bring(Palette palette, int item, Object& target) {
  // The entry cannot be dragged while another palette is open, so the hand asks for the tab first;
  // a later hint can then show the drag.
  if (level_.palettes.IsShowing(palette)) {
    hand_.Drag(level_.palettes.entry(palette, item), target);
  } else {
    hand_.Tap(level_.palettes.tab(palette).object());
  }
  ShowHand();
}

void SoftTutorialController::ShowHand() {
  hand_.object().Show();
  After(kHintSeconds, [this] { hand_.object().Hide(); });
}

}  // namespace pg::FlowerDelivery
