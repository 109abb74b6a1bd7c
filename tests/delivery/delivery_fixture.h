#pragma once

#include <gtest/gtest.h>

#include "core/constants_values.h"
#include "core/saver.h"
#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/delivery.h"
#include "delivery/tutorials/lessons.h"
#include "frame/loading/scene_names.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace pg::FlowerDelivery {

/// A running game whose player has seen the mode's tutorials.
class DeliveryFixture : public testing::Test {
 protected:
  DeliveryFixture() {
    session.Start();
    for (const Lesson lesson :
         {Lesson::First, Lesson::Inventory, Lesson::Paint, Lesson::WateringCan, Lesson::Rake, Lesson::Spray}) {
      MarkDone(lesson);
    }
  }

  void Run(std::string_view lines) { Play(session, lines); }

  /// Plays a level with one customer who wants a daisy, changed or added to by `lines` of a level file.
  void StartLevel(std::string_view lines = {}) {
    LevelLoader::instance->levelData = ParseLevel(fmt::format(
        "level 3\ntimer 90\ntables 3\nflowers daisy tulip\npots classic\nstars 10 30 50\norder 0 20 daisy/classic\n{}",
        lines));
    Scenes::Get().LoadNow(SceneNames::kDeliveryGame);
    session.Step();
  }

  void OpenMap() {
    Scenes::Get().LoadNow(SceneNames::kDeliveryMap);
    session.Step();
  }

  static FieldPotController& Bed(int index) { return *FindInScene<FieldsSystem>()->fields[index]; }
  static TableController& Table(int index) { return *FindInScene<TablesSystem>()->tables[index]; }
  static GameLogic& Logic() { return *FindInScene<GameLogic>(); }
  static int Dollars() { return Saver::GetData(ConstantsValues::totalDollarValueKey); }

  Session session;
};

}  // namespace pg::FlowerDelivery
