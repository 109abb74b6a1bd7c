#include "garden/flower/flower_controller.h"

#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "engine/base/static.h"
#include "frame/audio_manager.h"
#include "frame/items/item_art.h"
#include "frame/kit/kit.h"
#include "garden/board/slot.h"
#include "garden/flower/flower_dragging.h"
#include "garden/scene/effects.h"

namespace pg {
namespace {

/// Seedlings leave most of their picture empty and later flowers fill it, so those are drawn smaller to stand clear of
/// their neighbours.
constexpr float kSeedlingSize = 204;
constexpr float kGrownSize = 178;
constexpr float kGrownLevel = 30;
constexpr float kGlideSeconds = 0.14f;
/// A held flower is drawn above the HUD, so that it can be seen over the sell zone.
constexpr int kSortingOrderForDragging = Order::kHud + 70;
constexpr float kLiftedScale = 1.12f;
constexpr Vec2 kHead{0, -100};
/// A tag stays readable behind a tall flower of the next row.
constexpr int kLevelTagOrder = 10;
constexpr int kCoinLabelOrder = 120;
constexpr float kFloatSeconds = 0.95f;
/// Around the coin and the amount on their tag.
constexpr float kTagPadding = 28;
/// How far apart quick taps rise, left and right of their flower in turn: as far as the widest amount.
constexpr float kTapLane = 120;
constexpr int kSwayLayer = 1;

Object& AddPlant(Object& body, int level, Sprite picture) {
  const float size = FlowerController::PlantSize(level);
  Object& plant = ui::Picture(body, "plant", std::move(picture), {}, Vec2::All(size)).object();
  plant.pivot = {0.5, static_cast<float>(kItemFootY) / kItemArtSize};
  return plant;
}

/// Scales about the foot, keeping the bulk.
void Stretch(Object& body, float tall, float size = 1) { body.scale = Vec2{2 - tall, tall} * size; }

/// An amount of coins that rises from a flower and fades; it stays behind when the flower is picked up. It lies on a
/// dark tag, which keeps it readable over the fence and the pots.
class FloatingCoins : public Component {
 public:
  FloatingCoins(Vec2 start, Vec2 drift, Ease ease, Vec2 size) : start_(start), drift_(drift), ease_(ease), size_(size) {
    inAir->push_back(this);
  }
  ~FloatingCoins() override { std::erase(*inAir, this); }
  FloatingCoins(const FloatingCoins&) = delete;
  FloatingCoins& operator=(const FloatingCoins&) = delete;

  /// Where it is when `seconds` more have passed, if it is still there then.
  std::optional<Rect> Ahead(float seconds) const {
    const float t = elapsed_ / kFloatSeconds + seconds / kFloatSeconds;
    if (t > 1) return std::nullopt;
    return Rect::Around(object().parent()->CanvasTransform().Apply(At(t)), size_ * kOvershoot + Vec2::All(kCoinsGap));
  }

  /// Rises from higher up, above the amounts still in the air, when it would run into one of them; with no room left
  /// up there, as in a flurry of taps, it is not shown at all.
  void KeepClear() {
    const auto meets = [&] {
      return std::ranges::any_of(*inAir,
                                 [this](const FloatingCoins* other) { return other != this && MeetsOnTheWay(*other); });
    };
    int lift = 0;
    for (; lift <= kMostLifts && meets(); ++lift) start_.y -= size_.y * kOvershoot + kCoinsGap;
    if (lift > kMostLifts) return Destroy(object());
    Pose(0);
  }

 protected:
  void Update() override {
    elapsed_ += Time::delta();
    if (elapsed_ >= kFloatSeconds) return Destroy(object());
    Pose(elapsed_ / kFloatSeconds);
  }

 private:
  /// Every amount that lives, so that a new one need not search the scene for them.
  static inline Static<std::vector<FloatingCoins*>> inAir;
  static constexpr int kMostLifts = 4;
  static constexpr float kCoinsGap = 6;
  static constexpr int kLookouts = 9;
  /// How far it swells past its size as it pops up.
  static constexpr float kOvershoot = 1.1f;

  Vec2 At(float t) const { return start_ + Vec2{drift_.x * Eased(Ease::OutQuart, t), drift_.y * Eased(ease_, t)}; }

  bool MeetsOnTheWay(const FloatingCoins& other) const {
    for (int i = 0; i < kLookouts; ++i) {
      const float seconds = kFloatSeconds * static_cast<float>(i) / (kLookouts - 1);
      const std::optional<Rect> mine = Ahead(seconds), theirs = other.Ahead(seconds);
      if (mine && theirs && !mine->Intersection(*theirs).empty()) return true;
    }
    return false;
  }

  void Pose(float t) {
    Object& label = object();
    label.position = At(t);
    label.scale = Vec2::All(Eased(Ease::OutBack, std::min(t * 4, 1.0f)));
    label.alpha = std::min((1 - t) * 4, 1.0f);
  }

  Vec2 start_;
  Vec2 drift_;
  Ease ease_;
  Vec2 size_;
  float elapsed_ = 0;
};

const ui::Style kIncomeStyle = ui::kLight.Sized(32);

/// An amount on its tag.
ui::IconText& AddAmount(Object& parent, std::string name, double amount, Vec2 at, const ui::Style& style) {
  const BuildScope building;
  const Vec2 box{250, style.size * 1.3f};
  ui::IconText& coins =
      ui::Amount(parent, std::move(name), "ui/coin", BigSumFormatter::FormatEveryThirdPower(amount), at, box, style);
  const Vec2 tag{std::min(coins.label.Measure().size.x + box.y + kTagPadding, box.x + kTagPadding), box.y};
  ui::Tag(coins.object(), "tag", {}, tag).SetSiblingIndex(0);
  return coins;
}

void FloatCoins(Object& holder, double amount, Vec2 drift, Ease ease, const ui::Style& style) {
  const BuildScope building;
  Object& label = AddAmount(*holder.parent(), "income", amount, holder.position + kHead, style).object();
  const Vec2 tag = label.Find("tag")->size();
  label.order = kCoinLabelOrder;
  label.scale = {};
  auto& floating = label.Add<FloatingCoins>(holder.position + kHead, drift, ease, tag);
  floating.KeepClear();
}

}  // namespace

float FlowerController::PlantSize(int level) {
  return Lerp(kSeedlingSize, kGrownSize, std::min(static_cast<float>(level) / kGrownLevel, 1.0f));
}

FlowerController::FlowerController(int level, Sprite picture)
    : currentLevel(level),
      data(level),
      figure_(object().AddChild("figure")),
      body_(figure_.AddChild("body")),
      plant_(AddPlant(body_, level, std::move(picture))),
      levelTag_(ui::Picture(figure_, "levelTag", "garden/level_tag", {0, 36}).object()),
      animator_(object().Add<Animator>()) {
  ui::Text(levelTag_, "levelText", std::to_string(level), {0, -1}, {70, 0}, ui::kHeading.Sized(30)).style.wrap = false;
  levelTag_.order = kLevelTagOrder;
  AddClips();
}

void FlowerController::AddClips() {
  // The sway goes on beneath the other clips.
  animator_.Add({.name = "MergeB",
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
  animator_.Add({.name = "MergeM", .length = 0.6f, .pose = [this](float t) {
                   Stretch(body_, Curve(t, {{0, 0.7f}, {0.3f, 1.15f}, {0.6f, 0.92f}, {1, 1}}),
                           Curve(t, {{0, 0.6f}, {0.3f, 1.25f}, {0.7f, 1}, {1, 1}}));
                   levelTag_.scale = Vec2::All(Curve(t, {{0, 0.6f}, {0.35f, 1.35f}, {1, 1}}));
                 }});
  animator_.Add({.name = "Land", .length = 0.4f, .pose = [this](float t) {
                   Stretch(body_, Curve(t, {{0, 1}, {0.25f, 1.04f}, {0.5f, 0.87f}, {0.8f, 1.04f}, {1, 1}}));
                 }});
  animator_.Add({.name = "ClickCoinsAnim", .length = 0.3f, .pose = [this](float t) {
                   Stretch(body_, Curve(t, {{0, 1}, {0.25f, 0.85f}, {0.65f, 1.08f}, {1, 1}}));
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

void FlowerController::PlayIdleAnimationAtStart() { animator_.Trigger("MergeB", Random::Looks().Float()); }

void FlowerController::PlayGrowAnimation() {
  PlayIdleAnimationAtStart();
  animator_.Trigger("Grow");
}

void FlowerController::PlayMergeAnimation() {
  PlayMergeParticleSystem();
  PlayIdleAnimationAtStart();
  animator_.Trigger("MergeM");
}

void FlowerController::PlayMergeParticleSystem() {
  PlayMergeBurst(currentStorage_->object(), currentStorage_->parentForFlowers.position + kHead * 0.8f);
}

void FlowerController::PlayLandingAnimation(Vec2 from) {
  figure_.SetCanvasPosition(from);
  MoveTo(figure_, {}, kGlideSeconds);
  animator_.Trigger("Land");
}

void FlowerController::ShowIncome(double amount) {
  animator_.Trigger("Income");
  FloatCoins(currentStorage_->parentForFlowers, amount, {0, -56}, Ease::OutCubic, kIncomeStyle);
}

void FlowerController::PrepareIncome(double amount) {
  if (incomeAhead_ && incomeAhead_->Get<ui::IconText>()->label.text == BigSumFormatter::FormatEveryThirdPower(amount)) {
    return;
  }
  if (incomeAhead_) Destroy(*incomeAhead_);
  incomeAhead_ = AddAmount(object(), "incomeAhead", amount, {}, kIncomeStyle).object();
  incomeAhead_->Hide();
  Stage::Get().KeepReady(*incomeAhead_);
}

void FlowerController::ShowCoinsClickAnimation() {
  PlaySound(ConstantsValues::coinDropSound);
  currentStorage_->object().Get<ProduceIncome>()->AddCoinsAfterClick(data.performance);
  animator_.Trigger("ClickCoinsAnim");
  // Taps in a row rise left and right in turn, and at an even pace, so that none catches up with the one before.
  // Near the screen's edge both ways shift inward, so that the edge cuts none and they stay a lane apart.
  constexpr float kFarthest = 424;
  const float from = object().CanvasPosition().x;
  const float inward = std::clamp(from, -kFarthest + kTapLane, kFarthest - kTapLane) - from;
  const Vec2 drift{inward + (animValue % 2 ? -kTapLane : kTapLane), -230};
  FloatCoins(currentStorage_->parentForFlowers, data.performance, drift, Ease::Linear, ui::kAmount.Sized(38));
}

FlowerController& AddFlower(Object& parent, int level, Sprite picture) {
  const BuildScope building;
  Object& object = parent.AddChild("flower", {}, {180, 215});
  object.pivot = {0.5, 0.8};
  // A drop looks upward for its twin. It meets this from anywhere on the flower's own slot, and from just below it.
  object.AddChild("crown", {0, -115}, {kSlotSize.x, 90}).Add<Collider>(GardenLayer::kFlowers);
  FlowerController& flower = object.Add<FlowerController>(level, std::move(picture));
  object.Add<FlowerDragging>(flower);
  return flower;
}

}  // namespace pg
