/*
 * Keeps the save key and the teaching level of each lesson in one table and answers from it
 * whether a lesson is done or due.
 */
#include "delivery/tutorials/lessons.h"

#include <array>
#include <optional>

#include "core/constants_values.h"
#include "core/saver.h"
#include "delivery/data/level_loader.h"

namespace pg::FlowerDelivery {
namespace {

struct LessonInfo {
  const char* key;
  std::optional<int> level;
};

const LessonInfo& InfoOf(Lesson lesson) {
  // Rows follow the order of Lesson, whose value is the index: Paint is 2 and finds level 5.
  static constexpr std::array<LessonInfo, 6> kLessons{{
      {ConstantsValues::firstDeliveryTutKey, std::nullopt},
      {ConstantsValues::inventoryDeliveryTutKey, std::nullopt},
      {ConstantsValues::paintDeliveryTutKey, 5},
      {ConstantsValues::wateringCanDeliveryTutKey, 13},
      {ConstantsValues::rakeDeliveryTutKey, 21},
      {ConstantsValues::sprayDeliveryTutKey, 29},
  }};
  return kLessons[static_cast<int>(lesson)];
}

}  // namespace

std::optional<int> LevelOf(Lesson lesson) { return InfoOf(lesson).level; }

// Only the key's presence counts; the stored value is not read.
bool IsDone(Lesson lesson) { return Saver::HasKey(InfoOf(lesson).key); }

bool IsDue(Lesson lesson) {
  const std::optional<int> level = LevelOf(lesson);
  // Rake is due on level 21 alone, First on whatever level is played until it is done.
  return !IsDone(lesson) && (!level || level == CurrentLevel().level);
}

void MarkDone(Lesson lesson) { Saver::SetData(InfoOf(lesson).key, 1); }

}  // namespace pg::FlowerDelivery
