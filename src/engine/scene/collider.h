#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace pg {

/// Makes the object's rectangle, or the ellipse inside it, answer hit tests on one layer.
class Collider : public Component {
 public:
  enum class Shape { Box, Ellipse };

  explicit Collider(int layerIndex, Shape outline = Shape::Box) : layer(layerIndex), shape(outline) {}

  int layer;
  Shape shape;
};

constexpr std::uint32_t LayerMask(int layer) { return 1u << layer; }

/// The object under a canvas point among the running colliders of the masked layers; of several, the one whose middle
/// is nearest.
Object* PointCast(Vec2 point, std::uint32_t mask);
/// The objects that the segment from `from` to `to` touches or starts in, nearest first.
std::vector<Object*> RayCast(Vec2 from, Vec2 to, std::uint32_t mask);

}  // namespace pg
