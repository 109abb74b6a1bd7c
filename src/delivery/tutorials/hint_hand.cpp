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
  SetEnabled(CurrentLevel().level <= kHintedLevels && Progress().ReturnNumberOfCompletedLevels() < kHintedLevels);
}

void SoftTutorialController::Update() {
  if (CheckActiveTutorials(level_.tutorialParent)) return;
  if (level_.logic.state() != GameLogic::State::Running) return hand_.object().Hide();
  timeAfterClick_ = Input::Get().touchCount() > 0 ? 0 : timeAfterClick_ + Time::delta();
  if (timeAfterClick_ < kIdleSeconds) return;
  timeAfterClick_ = 0;
  CheckOrder();
}

void SoftTutorialController::CheckOrder() {
  const TableController* table = level_.tables.ReturnAvailableTable();
  const std::optional<OrderContents> line = table ? table->order().ReturnUncompletedOrder() : std::nullopt;
  if (!line) return;
  // There is one hand, so the plant that is wanted goes before those that are not.
  const FieldPotController* wanted = nullptr;
  for (const FieldPotController* bed : level_.fields.fields) {
    if (!bed->isBusy() || bed->plant()->flowerIndex != line->flowerIndex) continue;
    if (!wanted || bed->CheckFlowerReadyToMove()) wanted = bed;
  }
  if (!wanted) {
    PlantFlowerTutorial(line->flowerIndex);
  } else if (!table->order().PotAwaitsFlower()) {
    Bring(Palette::Pots, line->potIndex, table->tablePanel());
  } else if (wanted->CheckFlowerReadyToMove()) {
    hand_.Drag(wanted->plant()->object().CanvasPosition(), table->tablePanel());
    ShowHand();
  }
}

void SoftTutorialController::PlantFlowerTutorial(int flower) {
  if (const auto* bed = level_.fields.Last(&FieldPotController::IsFree)) Bring(Palette::Seeds, flower, bed->object());
}

void SoftTutorialController::Bring(Palette palette, int item, Object& target) {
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
