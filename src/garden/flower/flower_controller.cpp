#include "garden/flower/flower_controller.h"

#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "frame/audio_manager.h"
#include "frame/items/item_art.h"
#include "frame/kit/kit.h"
#include "garden/board/slot.h"
#include "garden/flower/flower_dragging.h"
#include "garden/scene/effects.h"

namespace pg {
namespace {

constexpr float kPlantSize = 200;
/// A held flower is drawn above the HUD, so that it can be seen over the sell zone.
constexpr int kSortingOrderForDragging = Order::kHud + 70;
constexpr float kLiftedScale = 1.12f;
constexpr Vec2 kHead{0, -100};
/// A tag stays readable behind a tall flower of the next row.
constexpr int kLevelTagOrder = 10;
constexpr int kCoinLabelOrder = 120;
constexpr int kSwayLayer = 1;

/// Scales about the foot, keeping the bulk.
void Stretch(Object& body, float tall, float size = 1) { body.scale = Vec2{2 - tall, tall} * size; }

/// An amount of coins that rises from a flower and fades; it stays behind when the flower is picked up.
void FloatCoins(Object& holder, double amount, Vec2 drift, const ui::Style& style) {
  const Vec2 start = holder.position + kHead / 2;
  Object& label = ui::Amount(*holder.parent(), "income", "ui/coin", BigSumFormatter::FormatEveryThirdPower(amount),
                             start, {250, style.size * 1.3f}, style)
                      .object();
  label.order = kCoinLabelOrder;
  label.scale = {};
  TweenValue(&label, 1.1f,
             [&label, start, drift](float t) {
               label.position = start + drift * Eased(Ease::OutCubic, t);
               label.scale = Vec2::All(Eased(Ease::OutBack, std::min(t * 4, 1.0f)));
               label.alpha = std::min((1 - t) * 4, 1.0f);
             })
      .With(Ease::Linear)
      .OnComplete(&label, [&label] { Destroy(label); });
}

}  // namespace

FlowerController::FlowerController(int level, Sprite picture)
    : currentLevel(level),
      data(level),
      body_(object().AddChild("body")),
      plant_(AddPlant(body_, "plant", std::move(picture), {}, kPlantSize)),
      levelTag_(ui::Picture(object(), "levelTag", "garden/level_tag", {0, 42}).object()),
      animator_(object().Add<Animator>()) {
  ui::Text(levelTag_, "levelText", std::to_string(level), {0, -1}, {70, 0}, ui::kHeading.Sized(30)).style.wrap = false;
  levelTag_.order = kLevelTagOrder;
  AddClips();
}

void FlowerController::AddClips() {
  animator_.Add({.name = "Idle",
                 .length = Random::Looks().Float(3.2f, 4.4f),
                 .pose =
                     [this](float t) {
                       plant_.rotation = 2.2f * Wave(t);
                       Stretch(plant_, 1 + 0.012f * Wave(2 * t));
                     },
                 .loop = true,
                 .layer = kSwayLayer});
  animator_.Add({.name = "Grow", .length = 0.55f, .pose = [this](float t) {
                   Stretch(body_, Curve(t, {{0, 1}, {0.4f, 1.2f}, {0.7f, 0.92f}, {1, 1}}),
                           Curve(t, {{0, 0.2f}, {0.45f, 1}, {1, 1}}));
                   levelTag_.scale = Vec2::All(Eased(Ease::OutBack, t));
                 }});
  animator_.Add({.name = "Merge", .length = 0.6f, .pose = [this](float t) {
                   Stretch(body_, Curve(t, {{0, 0.7f}, {0.3f, 1.15f}, {0.6f, 0.92f}, {1, 1}}),
                           Curve(t, {{0, 0.6f}, {0.3f, 1.25f}, {0.7f, 1}, {1, 1}}));
                   levelTag_.scale = Vec2::All(Curve(t, {{0, 0.6f}, {0.35f, 1.35f}, {1, 1}}));
                 }});
  animator_.Add({.name = "Land", .length = 0.3f, .pose = [this](float t) {
                   Stretch(body_, Curve(t, {{0, 1}, {0.3f, 0.87f}, {0.7f, 1.04f}, {1, 1}}));
                 }});
  animator_.Add({.name = "Income", .length = 0.5f, .pose = [this](float t) {
                   Stretch(body_, Curve(t, {{0, 1}, {0.2f, 0.93f}, {0.5f, 1.08f}, {1, 1}}));
                 }});
}

void FlowerController::SetCurrentStorage(FlowerStorage& newStorage) {
  if (currentStorage_) currentStorage_->state.isBusy = false;
  currentStorage_ = &newStorage;
}

void FlowerController::ChangeSortingLayerWhenDragging() {
  lifted_ = true;
  object().order = kSortingOrderForDragging;
  ScaleTo(object(), kLiftedScale, 0.12f);
}

void FlowerController::ReturnStartSortingLayerWhenDragging() {
  currentStorage_->object().Get<SpriteSortingLayer>()->ChangeSortingLayer(object());
  if (std::exchange(lifted_, false)) ScaleTo(object(), 1, 0.1f);
}

void FlowerController::PlayIdleAnimationAtStart() { animator_.Trigger("Idle", Random::Looks().Float()); }

void FlowerController::PlayGrowAnimation() {
  PlayIdleAnimationAtStart();
  animator_.Trigger("Grow");
}

void FlowerController::PlayMergeAnimation() {
  PlayMergeParticleSystem();
  PlayIdleAnimationAtStart();
  animator_.Trigger("Merge");
}

void FlowerController::PlayMergeParticleSystem() {
  PlayMergeBurst(currentStorage_->object(), currentStorage_->parentForFlowers.position + kHead * 0.8f);
}

void FlowerController::PlayLandingAnimation() { animator_.Trigger("Land"); }

void FlowerController::ShowIncome(double amount) {
  animator_.Trigger("Income");
  FloatCoins(currentStorage_->parentForFlowers, amount, {0, -60}, ui::kLight.Sized(32));
}

void FlowerController::ShowCoinsClickAnimation() {
  PlaySound(ConstantsValues::coinDropSound);
  currentStorage_->object().Get<ProduceIncome>()->AddCoinsAfterClick(data.performance);
  animator_.Trigger("Land");
  // Taps in a row fan out, left and right in turn.
  const float angle = static_cast<float>((animValue % 2 ? -1 : 1) * (10 + animValue * 13 % 30));
  FloatCoins(currentStorage_->parentForFlowers, data.performance, Vec2{0, -210}.Rotated(angle), ui::kAmount.Sized(38));
}

Object& AddPlant(Object& parent, std::string name, Sprite picture, Vec2 foot, float size) {
  Object& plant = ui::Picture(parent, std::move(name), std::move(picture), foot, Vec2::All(size)).object();
  plant.pivot = {0.5, static_cast<float>(kItemFootY) / kItemArtSize};
  return plant;
}

FlowerController& AddFlower(Object& parent, int level, Sprite picture) {
  const BuildScope building;
  Object& object = parent.AddChild("flower", {}, {180, 215});
  object.pivot = {0.5, 0.8};
  object.AddChild("stem", {0, -70}, {100, 180}).Add<Collider>(GardenLayer::kFlowers);
  FlowerController& flower = object.Add<FlowerController>(level, std::move(picture));
  object.Add<FlowerDragging>(flower);
  return flower;
}

}  // namespace pg
