/*
 * Hit tests walk the scene tree and carry the segment into each collider's own space, scaled so
 * that the rectangle reaches from -1 to 1. Turned or stretched shapes thus need only two plain
 * tests. The mapping keeps fractions along the segment, so the entries of different objects can be
 * compared. A point is tested as a segment of no length.
 */
#include "engine/scene/collider.h"

#include <algorithm>
#include <optional>

#include "engine/scene/stage.h"

namespace pg {
namespace {

// Both take a segment in a space where the shape reaches from -1 to 1, and give the fraction at which it enters.

std::optional<float> EnterBox(Vec2 start, Vec2 span) {
  // Beginning with 0 and 1 confines the answer to the segment, and a start inside gives 0. From x
  // -3 with a step of 4, the sides are met at 0.5 and 1, so it enters at 0.5.
  float enter = 0, leave = 1;
  for (const auto& [origin, step] : {std::pair{start.x, span.x}, std::pair{start.y, span.y}}) {
    if (step == 0) {
      if (std::abs(origin) > 1) return std::nullopt;
      continue;
    }
    const float first = (-1 - origin) / step, second = (1 - origin) / step;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> EnterCircle(Vec2 start, Vec2 span) {
  const float a = span.x * span.x + span.y * span.y;
  const float halfB = start.x * span.x + start.y * span.y;
  const float c = start.x * start.x + start.y * start.y - 1;
  if (c <= 0) return 0;
  const float discriminant = halfB * halfB - a * c;
  if (a == 0 || discriminant < 0) return std::nullopt;
  // Only the nearer root counts, as a start inside has already returned 0.
  const float enter = (-halfB - std::sqrt(discriminant)) / a;
  return enter >= 0 && enter <= 1 ? std::optional(enter) : std::nullopt;
}

struct Hit {
  std::pair<float, float> entryAndDistance;
  Object* object;
};

void CastThrough(Object& object, Vec2 from, Vec2 to, std::uint32_t mask, std::vector<Hit>& hits) {
  if (!object.active() || object.doomed()) return;
  for (Object* child : object.children()) CastThrough(*child, from, to, mask, hits);

  const Rect rect = object.rect();
  // An empty rectangle is left out here because its size is a divisor below.
  const Collider* collider = rect.empty() ? nullptr : object.Get<Collider>();
  if (!collider || !collider->enabled() || !(mask & LayerMask(collider->layer))) return;
  const Transform transform = object.CanvasTransform();
  if (transform.scale.x == 0 || transform.scale.y == 0) return;
  const Vec2 toUnit{2 / rect.size().x, 2 / rect.size().y};
  const Vec2 start = (transform.Undo(from) - rect.center()) * toUnit;
  const Vec2 span = (transform.Undo(to) - rect.center()) * toUnit - start;
  if (const auto entry = collider->shape == Collider::Shape::Box ? EnterBox(start, span) : EnterCircle(start, span)) {
    hits.push_back({{*entry, (transform.Apply(rect.center()) - from).length()}, &object});
  }
}

}  // namespace

std::vector<Object*> RayCast(Vec2 from, Vec2 to, std::uint32_t mask) {
  std::vector<Hit> hits;
  CastThrough(Stage::Get().root(), from, to, mask, hits);
  // In a point cast each entry is 0, so the distance to the middle decides; on a full tie a child
  // precedes its parent, having been pushed first.
  std::ranges::stable_sort(hits, {}, &Hit::entryAndDistance);
  std::vector<Object*> objects;
  for (const Hit& hit : hits) objects.push_back(hit.object);
  return objects;
}

Object* PointCast(Vec2 point, std::uint32_t mask) {
  const std::vector<Object*> hits = RayCast(point, point, mask);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace pg
