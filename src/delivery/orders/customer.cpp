/*
 * Plays a customer's visit, from walking in with an order to thanking and walking out. WalkIn
 * comes first, then SpawnOrderWithCustomer fills the bubble and gives the same lines to the table,
 * so a line index means the same thing in both. SetCompletedFlower ticks single lines, and
 * CompleteOrder reports the score and starts Leave, which frees the table and destroys the
 * customer at the end. Movement and fades run in real time, so they go on while the game's time
 * scale is 0.
 */
#include "delivery/orders/customer.h"

#include "core/constants_values.h"
#include "delivery/layers.h"
#include "delivery/level/game_logic.h"
#include "delivery/level/score_system.h"
#include "delivery/orders/table.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr Vec2 kOffStage = FromWorldUnits(0, -7);
constexpr float kThanksSeconds = 1;
constexpr float kWalkOutSeconds = 0.9f;
constexpr float kBubbleFadeSeconds = 0.5f;

constexpr Vec2 kBubblePosition{0, -298};
constexpr float kBubbleHeight = 228;
constexpr float kBubblePadding = 20;
constexpr float kLineWidth = 104;
constexpr float kLineScale = 0.7f;

}  // namespace

ConsumerOrderPanel::ConsumerOrderPanel()
    : picture_(object().Add<PottedFlower>()),
      completedImage_(ui::Picture(object(), "tick", "ui/check", {8, -110}, {140, 128}).object()) {
  object().scale = Vec2::All(kLineScale);
}

void ConsumerOrderPanel::SetDataToOrderPanel(const OrderContents& line) {
  picture_.Show(line.potIndex, line.flowerIndex, line.paintIndex);
  completedImage_.Hide();
}

void ConsumerOrderPanel::SetCompleteOrder() {
  completedImage_.Show();
  ui::Pop(completedImage_);
}

CustomerController::CustomerController(int kind, TableController& table)
    : customerId(kind),
      table_(table),
      figure_(ui::Picture(object(), "figure", CustomerSprite(kind, false), {0, 200})),
      bubble_(object().AddChild("bubble", kBubblePosition)) {
  bubble_.alpha = 0;
  // The layer is given as a difference from the customers' layer, as the bubble is a child of the
  // customer.
  bubble_.order = LevelOrder::kBubbles - LevelOrder::kCustomers;

  Object& figure = figure_.object();
  // The pivot is at the feet, so the idle pose stretches the figure upwards from the floor and the
  // cheer sways it about that point.
  figure.pivot = {0.5, 1};
  object()
      .Add<Animator>()
      .Add({.name = "Idle",
            .length = 2.6f + 0.1f * static_cast<float>(kind),
            .pose = [&figure](float t) { figure.scale.y = 1 + 0.012f * Wave(t); },
            .loop = true,
            .autoplay = true})
      .Add({.name = "Cheer",
            .length = 0.45f,
            .pose = [&figure](float t) { figure.rotation = 4 * Wave(t); },
            .loop = true});
}

void CustomerController::WalkIn() {
  object().position = kOffStage;
  object().alpha = 0;
  MoveTo(object(), {}, kWalkInSeconds).RealTime();
  FadeTo(object(), 1, kWalkInSeconds / 4).RealTime();
}

void CustomerController::SpawnOrderWithCustomer(const OrdersInfo& order) {
  PlaySound(ConstantsValues::customerAppears);
  maxScore_ = order.maxScore;
  FillBubble(order.orderContents);
  table_.SetOrderContentsToTable(order.orderContents);
}

void CustomerController::FillBubble(const std::vector<OrderContents>& lines) {
  const float width = kLineWidth * static_cast<float>(lines.size());
  // The paper has a minimum width: a single line needs 104 + 2 * 20 = 144 and gets 180, while
  // three lines get 352.
  ui::Bubble(bubble_, "paper", {}, {std::max(width + 2 * kBubblePadding, 180.0f), kBubbleHeight});
  // Centres the row of lines on the bubble. Three lines are 312 wide, so x starts at (104 - 312) /
  // 2 = -104 and goes on to 0 and 104.
  float x = (kLineWidth - width) / 2;
  for (const OrderContents& line : lines) {
    ordersPanels_.push_back(&bubble_.AddChild("line", {x, 84}).Add<ConsumerOrderPanel>());
    ordersPanels_.back()->SetDataToOrderPanel(line);
    x += kLineWidth;
  }
  FadeTo(bubble_, 1, kBubbleFadeSeconds).RealTime();
}

void CustomerController::SetCompletedFlower(int line) {
  // The index must be that of a line already put in the bubble. A line that has its tick is left
  // alone, so the pop does not play twice.
  if (!ordersPanels_[line]->CheckCompletionFlower()) ordersPanels_[line]->SetCompleteOrder();
}

void CustomerController::CompleteOrder() {
  Log("CompleteOrder");
  figure_.sprite = CustomerSprite(customerId, true);
  object().Get<Animator>()->Trigger("Cheer");
  Log(fmt::format("{} maxScore", maxScore_));
  ScoreSystem::SetLevelScore(maxScore_);
  table_.ShowScore(maxScore_);
  StartRoutine(Leave());
}

Routine CustomerController::Leave() {
  // The thanks are counted in game time and so wait during a pause; the walk out that follows does
  // not.
  co_await Seconds{kThanksSeconds};
  FadeTo(bubble_, 0, kBubbleFadeSeconds).RealTime();
  table_.HidePotAndFlowerAfterCompletionOrder();
  MoveTo(object(), kOffStage, kWalkOutSeconds).RealTime();
  FadeTo(object(), 0, kWalkOutSeconds).With(Ease::InQuad).RealTime();
  // Waits in real time to match the tweens above. Counted in game time, a pause would leave the
  // table busy after the customer had gone from view.
  co_await RealSeconds{kWalkOutSeconds};
  table_.isBusy = false;
  Log("InvokeFinishingGame");
  GameLogic::InvokeFinishingGame();
  // Comes last, because the routine still uses members of this component up to here.
  Destroy(object());
}

}  // namespace pg::FlowerDelivery
