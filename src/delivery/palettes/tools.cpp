/*
 * Describes each tool as a row of data and puts them all through the same steps. Drop looks for a
 * bed under the copy and tests it; if the bed accepts, the lesson step, the effect, the cooldown
 * and the animation follow in that order. Unlike a palette entry's copy, a tool's copy outlives a
 * good drop: it plays its motion over the bed and then destroys itself.
 */
#include "delivery/palettes/tools.h"

#include "core/constants_values.h"
#include "delivery/data/level_loader.h"
#include "delivery/delivery_events.h"
#include "delivery/layers.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr Vec2 kFirstTool{452, 40};
constexpr Vec2 kToolCell{150, 144};
constexpr float kToolPitch = 152;
constexpr float kUseSeconds = 0.9f;

/// How a tool looks at work.
struct ToolMotion {
  /// From the bed's middle.
  Vec2 place;
  // Sets the picture's pose for moment t outright, without building on the pose before.
  void (*pose)(Object& picture, float t);
  /// What it throws, from where and which way.
  const char* particle;
  Color tint;
  Vec2 nozzle;
  Spread direction;
  float gravity;
};

// The two member pointers work as a pair on the same bed: accepts tells whether the tool has
// something to do there, and effect does it.
struct ToolInfo {
  const char* name;
  const char* art;
  const char* sound;
  Lesson lesson;
  void (*invokeLessonStep)();
  Upgrade cooldown;
  FieldsSystem::Test accepts;
  void (FieldPotController::*effect)();
  ToolMotion motion;
};

// Tilts to -42 by t 0.2, sinks on to -48 by 0.8 and is upright again at 1.
void Pour(Object& can, float t) { can.rotation = Curve(t, {{0, 0}, {0.2, -42}, {0.8, -48}, {1, 0}}); }
void Scrape(Object& rake, float t) { rake.position = Vec2{28, -12} * Wave(3 * t); }
// Width and height change in opposite directions: where the wave is 1, the bottle is 1.07 wide and
// 0.93 high.
void Squeeze(Object& bottle, float t) { bottle.scale = Vec2::All(1) + Vec2{0.07, -0.07} * Wave(3 * t); }

const ToolInfo& InfoOf(Tool tool) {
  using Bed = FieldPotController;
  // The tool's value is the index, so the rows must follow the order of Tool. The table is static,
  // so references into it stay valid for animations that are still running.
  static const std::array<ToolInfo, kToolCount> kTools{{
      {"wateringCan",
       "delivery/watering_can",
       ConstantsValues::wateringCanSound,
       Lesson::WateringCan,
       DeliveryEvents::InvokeSecondWateringCanTut,
       Upgrade::WateringCan,
       &Bed::CheckExistingFlower,
       &Bed::WaterFlower,
       {{100, -130}, Pour, "delivery/drop", {}, {-70, 24}, {-170, -120}, 700}},
      {"rake",
       "delivery/rake",
       ConstantsValues::rakeSound,
       Lesson::Rake,
       DeliveryEvents::InvokeSecondStepRakeTut,
       Upgrade::Rake,
       &Bed::isWeed,
       &Bed::CleanWeed,
       {{36, -40}, Scrape, "ui/leaf", Color::Hex(0xC8C070), {-36, 40}, {-70, 70}, 500}},
      {"spray",
       "delivery/spray",
       ConstantsValues::spraySound,
       Lesson::Spray,
       DeliveryEvents::InvokeSecondStepSprayTut,
       Upgrade::Spray,
       &Bed::CheckBuggedFlower,
       &Bed::CleanBugs,
       {{140, -10}, Squeeze, "delivery/puff", Color::Hex(0xF3E4FF), {-56, -48}, {-115, -65}, 0}},
  }};
  return kTools[static_cast<int>(tool)];
}

}  // namespace

InventoryToolController::InventoryToolController(Tool tool) : tool_(tool) {
  const Lesson lesson = InfoOf(tool).lesson;
  // A tool is open once its lesson is done, and also while the lesson is due, since the player
  // needs it then. Before that it stays locked.
  SetUnLockStatus(IsDone(lesson) || IsDue(lesson));
}

void InventoryToolController::AddPicture(Object& parent) const { ui::Picture(parent, "picture", InfoOf(tool_).art); }

void InventoryToolController::Drop(Object& copy) {
  const ToolInfo& info = InfoOf(tool_);
  auto* bed = TargetAt<FieldPotController>(copy.CanvasPosition(), kBedLayer);
  // The bed is checked for null before its test is called. When tutorialBed is set, it is the only
  // bed that will do.
  if (!bed || !(bed->*info.accepts)() || (tutorialBed && tutorialBed != bed)) {
    PlaySound(ConstantsValues::wrongStep);
    // Leaves before the cooldown starts, so a miss costs the player no waiting.
    return Destroy(copy);
  }
  if (IsDue(info.lesson)) info.invokeLessonStep();
  (bed->*info.effect)();
  // The wait begins at the drop and overlaps the animation.
  StartCooldown();
  StartUse(copy, *bed);
}

void InventoryToolController::StartCooldown() {
  // With a weed possibility of 0 the rake gets a cooldown of zero seconds, which is over as soon
  // as it is made, so the cell is ready again at once.
  const bool onlyTutorialWeeds = tool_ == Tool::Rake && CurrentLevel().weedPossibility == 0;
  cooldown_ = Cooldown(onlyTutorialWeeds ? 0 : UpgradeValue(InfoOf(tool_).cooldown));
}

void InventoryToolController::StartUse(Object& copy, const FieldPotController& bed) {
  const ToolMotion& motion = InfoOf(tool_).motion;
  PlaySound(InfoOf(tool_).sound);
  // The copy takes 0.15 of the 0.9 seconds to reach its place by the bed.
  MoveToCanvas(copy, bed.object().CanvasPosition() + motion.place, kUseSeconds / 6);
  copy.AddChild("particles", motion.nozzle)
      .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite(motion.particle)},
                                            .colors = {motion.tint},
                                            .burst = 0,
                                            .rate = 40,
                                            .life = {0.3f, 0.5f},
                                            .speed = {140, 260},
                                            .direction = motion.direction,
                                            .spin = {-40, 40},
                                            .size = {20, 36},
                                            .endScale = 1,
                                            .gravity = motion.gravity})
      .Play();
  // The name must match the one given in AddPicture. The pose acts on this child and the move on
  // the copy, so the two do not overwrite each other.
  Object& picture = *copy.Find("picture");
  auto& animator = copy.Add<Animator>();
  animator.Add({.name = "Use",
                .length = kUseSeconds,
                .pose = [&picture, &motion](float t) { motion.pose(picture, t); },
                .autoplay = true});
  // Ends the copy together with its motion; from the drop until then, DestroyItemInstance can
  // still remove it early.
  animator.After(kUseSeconds, [&copy] { Destroy(copy); });
}

LevelInventoryToolController::LevelInventoryToolController(Object& parent) {
  parent.order = LevelOrder::kBeds;
  for (int i = 0; i < kToolCount; ++i) {
    const auto tool = static_cast<Tool>(i);
    // The tools stand in a column at x 452, the first three at y 40, 192 and 344.
    const Vec2 position = kFirstTool + Vec2{0, kToolPitch * static_cast<float>(i)};
    tools_[i] = &parent.AddChild(InfoOf(tool).name, position, kToolCell).Add<InventoryToolController>(tool);
  }
}

// Passing true frees the two tools and false holds them back. A tool held back cannot be dragged
// and looks as if it were cooling down.
void LevelInventoryToolController::BlockRakeAndWateringCanForSprayTutorial(bool usable) {
  for (const Tool tool : {Tool::Rake, Tool::WateringCan}) Of(tool).SetEnabled(usable);
}

// Takes away copies in hand and at work alike. For those at work only the animation is cut short,
// since the bed felt the effect at the drop.
void LevelInventoryToolController::DestroyInstances() {
  for (InventoryToolController* tool : tools_) tool->DestroyItemInstance();
}

}  // namespace pg::FlowerDelivery
