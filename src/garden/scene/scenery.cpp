/*
 * Builds the garden's backdrop and its slots. Clouds and butterflies each get a looping animation
 * whose pose is computed from the elapsed part of the loop, so nothing else has to move them. Beds
 * and pots share `AddSlot` for their art and drawing depth, and then receive the components that
 * set them apart. The tables of places fix both the positions and the slot order.
 */
#include "garden/scene/scenery.h"

#include "core/game_limits.h"
#include "frame/kit/pictures.h"
#include "garden/board/slot.h"
#include "garden/flower/merge_flower.h"
#include "garden/flower/spawn_flower_controller.h"

namespace pg {
namespace {

// Slots open in this order, so the garden grows outward from the middle.
// clang-format off
constexpr std::array<Vec2, Limits::kFlowerbeds> kBedPlaces{{
    {-106, 54}, {106, 54}, {-318, 54}, {318, 54},
    {0, 258}, {-212, 258}, {212, 258}, {-424, 258}, {424, 258},
    {-106, 462}, {106, 462}, {-318, 462}, {318, 462},
    {-424, 662}, {424, 662}, {-212, 662}, {212, 662},
}};
// The first entry is the tutorial's pot, so moving it in this list moves the tutorial too.
constexpr std::array<Vec2, Limits::kFlowerPots> kPotPlaces{{
    {0, -206}, {-212, -206}, {212, -206}, {-424, -206}, {424, -206},
    {-106, -428}, {106, -428}, {-318, -428}, {318, -428},
}};
// clang-format on
constexpr Vec2 kBedSoil{0, 2};
constexpr Vec2 kPotSoil{0, -31};
constexpr int kButterflyOrder = 90;

struct Cloud {
  float y;
  float scale;
  /// To cross the sky once.
  float seconds;
  float start;
};

constexpr Cloud kClouds[] = {{-790, 0.7f, 170, 0.2f}, {-730, 1, 120, 0.55f}, {-870, 0.85f, 145, 0.85f}};

void Loop(Object& object, float seconds, float start, std::function<void(float)> pose) {
  object.Add<Animator>()
      .Add({.name = "Loop", .length = seconds, .pose = std::move(pose), .loop = true})
      .Trigger("Loop", start);
}

void AddCloud(Object& world, const Cloud& cloud) {
  Object& object = ui::Picture(world, "cloud", "garden/cloud", {0, cloud.y}).object();
  object.scale = Vec2::All(cloud.scale);
  // Half the canvas plus half the picture, so the jump back to the start happens out of sight.
  // This holds for scales up to 1; a larger cloud would still show at the edge.
  const float reach = kCanvas.max.x + object.size().x / 2;
  Loop(object, cloud.seconds, cloud.start, [&object, reach](float t) { object.position.x = Lerp(-reach, reach, t); });
}

/// It wanders across the garden and out of sight on both sides.
void AddButterfly(Object& world, const Sprite& sprite, float y, float seconds, float start) {
  Object& object = ui::Picture(world, "butterfly", sprite).object();
  object.order = kButterflyOrder;
  // Rounded to a whole number, like the other factors of `t` below, so that the loop closes
  // without a jerk: 64 seconds give 192 beats.
  const float beats = std::round(seconds * 3);
  Loop(object, seconds, start, [&object, y, beats](float t) {
    object.position = {900 * Wave(t) + 50 * Wave(7 * t), y + 45 * Wave(5 * t) + 12 * Wave(29 * t)};
    object.rotation = 45 * Wave(t + 0.25f) + 12 * Wave(17 * t);
    // The width swings between 0.3 and 1, which looks like beating wings and does not turn the
    // picture over.
    object.scale.x = 0.65f + 0.35f * Wave(beats * t);
  });
}

Object& AddSlot(Object& group, std::string name, Vec2 at, const char* lockedArt, const char* openArt) {
  Object& slot = group.AddChild(std::move(name), at, kSlotSize);
  slot.pivot = {0.5, 0.62};
  slot.Add<OpeningStorage>(LoadSprite(lockedArt), LoadSprite(openArt));
  // Nearer rows are drawn over farther ones.
  slot.Add<SpriteSortingLayer>(static_cast<int>(at.y - kCanvas.min.y) / 40);
  return slot;
}

}  // namespace

void AddScenery(Object& world) {
  Object& sky = ui::Picture(world, "sky", "garden/sky", {0, kCanvas.min.y}).object();
  sky.pivot = {0.5, 0};
  // Sky, clouds and surroundings are given no order of their own, unlike the butterflies, so the
  // sequence of these calls matters.
  for (const Cloud& cloud : kClouds) AddCloud(world, cloud);
  ui::Picture(world, "scenery", "garden/scenery");
  const Sprite butterfly = LoadSprite("garden/butterfly");
  AddButterfly(world, butterfly, -560, 64, 0.92f);
  AddButterfly(world, butterfly.Recolored({{"#FFC15A", "#BFE8FF"}, {"#FF9628", "#6FC0F2"}}), 560, 83, 0.3f);
}

Object& AddBeds(Object& world) {
  Object& beds = world.AddChild("beds");
  for (const Vec2 at : kBedPlaces) {
    Object& slot = AddSlot(beds, "Flowerbed", at, "garden/bed_locked", "garden/bed");
    // The bed comes first, as the spawner and the merging both work on it.
    Flowerbed& bed = slot.Add<Flowerbed>(kBedSoil);
    slot.Add<SpawnFlowerController>(bed);
    slot.Add<MergeFlower>(bed);
  }
  return beds;
}

Object& AddPots(Object& world) {
  Object& pots = world.AddChild("pots");
  for (const Vec2 at : kPotPlaces) {
    // The test runs before the slot is added, so just the first pot gets the tutorial name.
    Object& slot = AddSlot(pots, pots.children().empty() ? FlowerPot::kTutorialPotName : "FlowerPot", at,
                           "garden/pot_locked", "garden/pot");
    // Pots get a spawner but no `MergeFlower`, unlike beds.
    slot.Add<SpawnFlowerController>(slot.Add<FlowerPot>(kPotSoil));
  }
  return pots;
}

}  // namespace pg
