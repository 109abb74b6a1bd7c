#pragma once

#include "engine/engine.h"

namespace pg::FlowerDelivery {

// What a dragged thing can be dropped on.
inline constexpr int kBedLayer = 13;
inline constexpr int kTableLayer = 14;

/// The `T` of the object on that layer under a canvas point, if there is one.
template <class T>
T* TargetAt(Vec2 point, int layer) {
  Object* hit = PointCast(point, LayerMask(layer));
  return hit ? hit->Get<T>() : nullptr;
}

/// The drawing order of a level. The floor is in front of the customers, who rise from behind it.
namespace LevelOrder {
inline constexpr int kCustomers = 1;
inline constexpr int kFloor = 2;
inline constexpr int kCounters = 3;
inline constexpr int kBubbles = 4;
inline constexpr int kBeds = 5;
inline constexpr int kDragged = Order::kHud + 100;
inline constexpr int kTutorials = Order::kHud + 200;
}  // namespace LevelOrder

}  // namespace pg::FlowerDelivery
