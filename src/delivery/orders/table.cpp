/*
 * Runs the tables of a level: who may sit where, and what happens to each pot, paint or flower
 * dropped on one. A drop goes to the table's OrderMatcher first, and Present then turns the result
 * into a sound, a redrawn slot and news for the customer. The views in slots_ and the matcher's
 * slots share their numbering, so one slot number picks both. A customer must be seated before a
 * drop can tick a line, because Present reaches the customer through currentCustomer.
 */
#include "delivery/orders/table.h"

#include <algorithm>

#include "core/constants_values.h"
#include "delivery/data/level_loader.h"
#include "delivery/delivery_events.h"
#include "delivery/layers.h"
#include "delivery/tutorials/lessons.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kTablePitch = 358;
constexpr float kTableY = -400;
/// Reaches from the bubble down to the counter's foot: a drop anywhere on the customer counts.
constexpr Vec2 kDropArea{kTablePitch, 760};
constexpr Vec2 kCustomerPosition{0, -22};
constexpr Vec2 kCounterPosition{0, 235};

constexpr float kSlotPitch = 110;
constexpr float kSlotY = -62;
constexpr float kSlotScale = 0.76f;

}  // namespace

// Members are built in the order of their declaration, and blockSprite_ hangs on tablePanel_, so
// the panel must stay declared before it.
TableController::TableController()
    : customerPanel_(object().AddChild("customerPanel", kCustomerPosition)),
      tablePanel_(ui::Picture(object(), "tablePanel", "delivery/counter", kCounterPosition).object()),
      blockSprite_(ui::Picture(tablePanel_, "blockSprite", "delivery/counter_closed", {0, -140}, {240, 168}).object()) {
  // Pots and paints look for a table on this layer under the point where they are let go.
  object().Add<Collider>(kTableLayer);
  customerPanel_.order = LevelOrder::kCustomers;
  tablePanel_.order = LevelOrder::kCounters;
  ui::Picture(blockSprite_, "lock", "ui/lock", {0, -6}, {60, 66});
  for (SlotView& slot : slots_) {
    slot.mat = &ui::Picture(tablePanel_, "slot", "delivery/mat").object();
    Object& stand = slot.mat->AddChild("stand", {0, 4});
    stand.scale = Vec2::All(kSlotScale);
    slot.picture = &stand.AddChild("picture").Add<PottedFlower>();
    slot.sparkles = &AddSparkles(*slot.mat, {0, -90});
    slot.mat->Hide();
  }
}

void TableController::SetTableAvailability(bool inUse) {
  available_ = inUse;
  blockSprite_.SetActive(!inUse);
}

CustomerController& TableController::SetCustomerAndOrder(int kind) {
  isBusy = true;
  currentCustomer = customerPanel_.AddChild("customer").Add<CustomerController>(kind, *this);
  return *currentCustomer;
}

// The matcher and the mats are fed from the same list. It may hold at most kMaxOrderLines lines,
// since slots_ has no more views than that.
void TableController::SetOrderContentsToTable(const std::vector<OrderContents>& lines) {
  order_.SetOrder(lines);
  SetAlignment(static_cast<int>(lines.size()));
}

void TableController::SetAlignment(int orderCount) {
  for (int i = 0; i < orderCount; ++i) {
    // Centres the row on the counter: two lines stand at x -55 and 55, three at -110, 0 and 110.
    slots_[i].mat->position = {kSlotPitch * static_cast<float>(2 * i + 1 - orderCount) / 2, kSlotY};
    slots_[i].mat->Show();
  }
}

// SetAlignment shows mats but hides none, so a short order can follow a longer one only after this
// has cleared the row.
void TableController::HidePotAndFlowerAfterCompletionOrder() {
  order_.ClearSlots();
  for (SlotView& slot : slots_) {
    slot.picture->Show(std::nullopt, std::nullopt, std::nullopt);
    slot.mat->Hide();
  }
}

void TableController::ShowScore(int score) {
  constexpr float kSeconds = 1.2f;
  Object& points = ui::Text(tablePanel_, "points", fmt::format("+{}", score), {0, 20}, {240, 90}, ui::kAmount).object();
  MoveTo(points, {0, -50}, kSeconds).RealTime();
  // Move and fade last equally long, so the text is gone from sight when it is destroyed.
  FadeTo(points, 0, kSeconds).With(Ease::InCubic).RealTime().OnComplete(&points, [&points] { Destroy(points); });
}

void TableController::SetPotToOrder(int potIndex) {
  // A drop the order did not take ends here, so a tutorial moves on only after a pot that counts.
  if (!Present(order_.DropPot(potIndex), ConstantsValues::putPotSound)) return;
  if (IsDue(Lesson::First)) {
    DeliveryEvents::InvokeFifthTutorialStep();
  } else if (IsDue(Lesson::Paint)) {
    DeliveryEvents::InvokeThirdStepPaintTut();
  }
}

void TableController::SetPotColorToOrder(int paintIndex) {
  if (!Present(order_.DropPaint(paintIndex), ConstantsValues::paintPot)) return;
  if (IsDue(Lesson::Paint)) DeliveryEvents::InvokeFifthStepPaintTut();
}

bool TableController::SetFlowerToOrder(int flowerIndex) {
  if (!Present(order_.DropFlower(flowerIndex), ConstantsValues::putFlowerOnTable)) return false;
  if (IsDue(Lesson::First)) DeliveryEvents::InvokeSeventhTutorialStep();
  return true;
}

// A result that was not taken changes nothing on the table; the wrong-step sound is kept for the
// Refused verdict.
bool TableController::Present(const DropResult& result, const char* sound) {
  if (result.verdict == DropResult::Verdict::Refused) PlaySound(ConstantsValues::wrongStep);
  if (!result.taken()) return false;
  PlaySound(sound);
  // The matcher has already stored the drop, so the slot holds all that stands there and the
  // picture is redrawn whole.
  const TableSlot& slot = order_.slots()[result.slot];
  const SlotView& view = slots_[result.slot];
  view.picture->Show(slot.potIndex, slot.flowerIndex, slot.paintIndex);
  ui::Pop(view.picture->object());
  // Sparkles belong to the slot, the tick to a line of the customer's order, and the two have
  // separate numbers.
  if (result.tickedLine) {
    view.sparkles->Play();
    currentCustomer->SetCompletedFlower(*result.tickedLine);
  }
  // Comes after the tick, so the last flower is marked before the order is completed.
  if (result.served) currentCustomer->CompleteOrder();
  return true;
}

TablesSystem::TablesSystem(Object& parent) {
  for (int i = 0; i < kTableCount; ++i) {
    // Counted from the middle table, which puts tables 0, 1 and 2 at x -358, 0 and 358.
    const Vec2 position{kTablePitch * static_cast<float>(i - kMiddleTable), kTableY};
    tables[i] = &parent.AddChild("table", position, kDropArea).Add<TableController>();
  }
  SetStartLevelData(CurrentLevel().countOfAvailableTables);
}

void TablesSystem::SetStartLevelData(int countOfAvailableTables) {
  for (int i = 0; i < kTableCount; ++i) {
    // Level 1 opens the middle table alone and ignores the count. Later levels open from the left:
    // a count of 2 gives tables 0 and 1.
    tables[i]->SetTableAvailability(CurrentLevel().level == 1 ? i == kMiddleTable : i < countOfAvailableTables);
  }
}

TableController* TablesSystem::ReturnFreeTable() {
  for (TableController* table : tables) {
    if (!table->available() || table->isBusy) continue;
    // While the paint lesson is due, the side tables are passed over even when they are free.
    if (table != tables[kMiddleTable] && IsDue(Lesson::Paint)) continue;
    // Reserved at once, so a second call made before the customer is seated gets another table.
    table->isBusy = true;
    return table;
  }
  return nullptr;
}

// Asks that no table be busy, not that some table be free: a single customer or reservation makes
// it false.
bool TablesSystem::CheckExistingFreeTables() const { return ReturnAvailableTable() == nullptr; }

std::vector<int> TablesSystem::ReturnCustomersIds() const {
  std::vector<int> ids;
  for (const TableController* table : tables) {
    // A table that is only reserved is busy without a customer yet, and has no id to give.
    if (table->isBusy && table->currentCustomer) ids.push_back(table->currentCustomer->customerId);
  }
  return ids;
}

TableController* TablesSystem::ReturnAvailableTable() const {
  // The first busy table may still be waiting for its customer, so callers must allow for an empty
  // currentCustomer.
  const auto busy = std::ranges::find_if(tables, &TableController::isBusy);
  return busy == tables.end() ? nullptr : *busy;
}

}  // namespace pg::FlowerDelivery
