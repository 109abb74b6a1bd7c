#pragma once

#include <optional>

namespace pg::FlowerDelivery {

/// The mode's tutorials.
enum class Lesson { First, Inventory, Paint, WateringCan, Rake, Spray };

/// The level that teaches it, if it belongs to one.
std::optional<int> LevelOf(Lesson lesson);
bool IsDone(Lesson lesson);
/// It is not done, and if it belongs to one level, that level is being played.
bool IsDue(Lesson lesson);
void MarkDone(Lesson lesson);

}  // namespace pg::FlowerDelivery
