/*
 * Grows a plant in timed stages and then lets the player drag it away. Grow is a coroutine that
 * waits on allGrowingTime_, which watering shortens from outside while it runs. Touch stays
 * disabled until the flower is complete. A drag ends in one of three ways: a table takes the
 * flower, the bin takes it, or it goes back to its bed. In the first two the bed destroys the
 * plant.
 */
#include "delivery/beds/plant.h"

#include "core/constants_values.h"
#include "delivery/art.h"
#include "delivery/beds/field.h"
#include "delivery/data/level_loader.h"
#include "delivery/delivery_events.h"
#include "delivery/layers.h"
#include "delivery/orders/table.h"
#include "delivery/tutorials/lessons.h"
#include "events/bin.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kWateringSpeedUp = 1.5f;
// The sprout's time is checked again after each step, so this is also about how long watering
// takes to be noticed.
constexpr float kSproutStep = 0.1f;
/// The share of each stage that its change of shape stands for.
constexpr float kChangeSeconds = 1;
// Longer than the 0.7 seconds of the "die" clip, so the bugs are hidden only after it has
// finished.
constexpr float kBugsDieSeconds = 1;
constexpr Vec2 kPictureSize{144, 180};
constexpr Vec2 kRoot{0, 84};

// The clip names are the ones that ChangeInto triggers. Both shrinking clips end wide and flat,
// and "Grow" springs from half size to full size with the next picture.
Animator& AddGrowthClips(Object& picture) {
  picture.pivot = {0.5, 1};
  const auto shrink = [&picture](float t) {
    picture.scale = {Curve(t, {{0, 1}, {0.5, 0.9}, {1, 1.15}}), Curve(t, {{0, 1}, {0.5, 1.15}, {1, 0.7}})};
  };
  const auto spring = [&picture](float t) { picture.scale = Vec2::All(Lerp(0.5f, 1, Eased(Ease::OutBack, t))); };
  const auto sway = [&picture](float t) { picture.rotation = 3 * Wave(t); };
  // The random length of "Sway" keeps plants from swaying in step.
  return picture.Add<Animator>()
      .Add({.name = "Grow", .length = 0.35f, .pose = spring, .autoplay = true})
      .Add({.name = "Sprout_Down", .length = 0.5f, .pose = shrink})
      .Add({.name = "Up_Big", .length = 0.5f, .pose = shrink})
      .Add({.name = "Sway",
            .length = Random::Looks().Float(2.2f, 3),
            .pose = sway,
            .loop = true,
            .layer = 1,
            .autoplay = true});
}

Object& AddBugs(Object& plant) {
  constexpr int kBugCount = 3;
  Object& bugs = plant.AddChild("bugs", {0, 10});
  for (int i = 0; i < kBugCount; ++i) ui::Picture(bugs, "bug", "delivery/bug", {}, {58, 58});
  // The three bugs keep 120 degrees apart and circle once per loop. The index i relies on the bugs
  // being the first children of this object.
  const auto crawl = [&bugs](float t) {
    for (int i = 0; i < kBugCount; ++i) {
      Object& bug = *bugs.children()[i];
      const float angle = 360 * (t + static_cast<float>(i) / kBugCount);
      bug.position = Vec2{-52, 0}.Rotated(angle);
      bug.rotation = angle + 8 * Wave(12 * t);
    }
  };
  // Undoes what "die" leaves behind, a transparent group moved down to 80, so that the bugs can
  // come back.
  const auto arrive = [&bugs](float t) {
    bugs.alpha = t;
    bugs.scale = Vec2::All(Lerp(2, 1, t));
    bugs.position.y = 10;
  };
  const auto die = [&bugs](float t) {
    bugs.alpha = 1 - t;
    bugs.position.y = 10 + 70 * Eased(Ease::InBack, t);
  };
  bugs.Add<Animator>()
      .Add({.name = "start", .length = 0.3f, .pose = arrive})
      .Add({.name = "die", .length = 0.7f, .pose = die})
      .Add({.name = "crawl", .length = 4, .pose = crawl, .loop = true, .layer = 1, .autoplay = true});
  bugs.Hide();
  return bugs;
}

}  // namespace

// The growing time is read once, at planting.
Plant::Plant(int kind, FieldPotController& bed)
    : flowerIndex(kind),
      bed_(bed),
      picture_(ui::Picture(object(), "picture", "delivery/sprout", kRoot, kPictureSize)),
      animator_(AddGrowthClips(picture_.object())),
      bugs_(AddBugs(object())),
      sparkles_(AddSparkles(object(), {0, -30})),
      touch_(object().Add<Touchable>()),
      allGrowingTime_(UpgradeValue(Upgrade::SeedsGrowthTime)) {
  touch_.SetEnabled(false);
  touch_.dragBegan.Connect(this, &Plant::BeginDrag);
  touch_.dragged.Connect(this, &Plant::Drag);
  touch_.dragEnded.Connect(this, &Plant::EndDrag);
}

void Plant::OnStart() {
  StartRoutine(Grow());
  if (IsDue(Lesson::First)) DeliveryEvents::InvokeThirdTutorialStep();
}

// With 10 seconds to grow, the sprout waits until about 10 / 2 - 1 = 4 and the bud then counts
// from 4 down to 1, with a half-second change after each. If the sprout is watered at the start,
// 10 becomes 6.67 and its wait ends at about 2.4.
Routine Plant::Grow() {
  // The bud takes as long as the sprout did, so watering a sprout shortens both stages.
  float sproutTime = 0;
  while (sproutTime < allGrowingTime_ / 2 - kChangeSeconds) {
    sproutTime += kSproutStep;
    co_await Seconds{kSproutStep};
  }
  co_await ChangeInto(BudSprite(flowerIndex), "Sprout_Down");
  if (isBug_) SetBugs();

  // From here the field means the time left, so watering a bud shortens only the remainder.
  allGrowingTime_ = sproutTime;
  while (allGrowingTime_ > kChangeSeconds) {
    allGrowingTime_ -= Time::delta();
    co_await NextFrame{};
  }
  co_await ChangeInto(FlowerSprite(flowerIndex), "Up_Big");

  PlaySound(ConstantsValues::growFlower);
  sparkles_.Play();
  // Dragging becomes possible only now; BeginDrag also tests readyToMove_.
  touch_.SetEnabled(true);
  readyToMove_ = true;
  object().name = "grownFlower";
  // The drop marks a watered plant that is still growing, so it goes when the flower is done.
  ShowHideGrowTrigger(false);
  if (IsDue(Lesson::First)) DeliveryEvents::InvokeSixthTutorialStep();
}

// The picture is exchanged when the shrinking clip has ended, so the change happens at the
// flattest moment. Taking the sprite by value keeps it in the coroutine across the wait.
Routine Plant::ChangeInto(Sprite stage, const char* clip) {
  animator_.Trigger(clip);
  co_await Seconds{animator_.ClipLength(clip)};
  picture_.sprite = stage;
  animator_.Trigger("Grow");
}

// Each call divides again, 9 to 6 and then to 4. The flag set here makes the bed's
// CheckExistingFlower false, which tells callers not to water twice.
void Plant::GetFlowerWatering() {
  allGrowingTime_ /= kWateringSpeedUp;
  ShowHideGrowTrigger(true);
}

void Plant::ShowHideGrowTrigger(bool status) {
  isWatering_ = status;
  bed_.SetGrowTrigger(status);
}

void Plant::SetBugs() {
  if (dragged_) return;
  PlaySound(ConstantsValues::bugsAppears);
  isBug_ = true;
  bugs_.Show();
  bugs_.Get<Animator>()->Trigger("start");
}

void Plant::StopBugs() {
  PlaySound(ConstantsValues::bugsDie);
  // The flower can be delivered at once, while the bugs are still falling.
  isBug_ = false;
  bugs_.Get<Animator>()->Trigger("die");
  // Reads the flag after the delay, so bugs that have settled again meanwhile are not hidden.
  After(kBugsDieSeconds, [this] { bugs_.SetActive(isBug_); });
}

void Plant::BeginDrag(const Pointer& pointer) {
  if (!readyToMove_) return;
  dragged_ = true;
  object().order = LevelOrder::kDragged;
  // Keeps the distance between pointer and plant, so the flower does not jump when it is picked
  // up.
  grip_ = pointer.position - object().CanvasPosition();
}

void Plant::Drag(const Pointer& pointer) {
  if (!dragged_) return;
  const Vec2 point = pointer.position - grip_;
  object().SetCanvasPosition(point);
  // The bin is tested with the plant's position, not the pointer's, just as EndDrag does, so an
  // open lid matches where the drop will count.
  if (bed_.bin.Contains(point)) {
    bed_.bin.OpenLid();
  } else {
    bed_.bin.CloseLid();
  }
}

void Plant::EndDrag() {
  // CheckMovingFlower may have ended the drag already; the release then does nothing.
  if (!dragged_) return;
  const Vec2 point = object().CanvasPosition();
  // A table takes precedence over the bin. A flower with bugs is refused before the table is
  // asked, so the order stays unchanged.
  if (auto* table = TargetAt<TableController>(point, kTableLayer)) {
    if (!isBug_ && table->SetFlowerToOrder(flowerIndex)) return bed_.DeleteFlower();
  } else if (bed_.bin.Contains(point) && IsDone(Lesson::First)) {
    bed_.bin.OpenBin();
    // DeleteFlower destroys this plant, so no member may be used after it.
    return bed_.DeleteFlower();
  }
  PlaySound(ConstantsValues::wrongStep);
  ReturnToStartPosition();
}

void Plant::CheckMovingFlower() {
  if (dragged_) ReturnToStartPosition();
}

void Plant::ReturnToStartPosition() {
  // Later Drag and EndDrag calls of the same touch are ignored once this is false.
  dragged_ = false;
  // Zero is the bed's flower panel, the plant's parent.
  object().position = {};
  object().order = 0;
  bed_.bin.CloseLid();
}

}  // namespace pg::FlowerDelivery
