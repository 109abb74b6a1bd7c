#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "garden/board/open_flower_storage.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"
#include "progression/level/level_controller.h"

namespace pg {

/// The whole game, started on a given garden.
class GardenTest : public testing::Test {
 protected:
  using Levels = std::vector<int>;

  void Start(const GardenSetup& setup) {
    Prepare(setup);
    session.Start();
  }
  void Prepare(const GardenSetup& setup) {
    session.Quit();
    SetUpGarden(session, setup);
  }
  /// Runs `change` on the stored game while that is not running.
  void Stored(const std::function<void()>& change) {
    session.WithPreferences([&](Preferences&) { change(); });
  }
  void Do(std::string_view lines) { Play(session, lines); }
  void TearDown() override { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

  /// What can be seen on the slots, in the form of a `GardenSetup`, less the empty slots at the end.
  static Levels Seen(const auto& slots) {
    Levels levels;
    for (const FlowerStorage* slot : slots) {
      const int level = slot->flower() ? slot->flower()->currentLevel : 0;
      levels.push_back(slot->parentForFlowers.Find("box") ? Box(slot->state.currentFlowerLevelIn) : level);
    }
    while (!levels.empty() && levels.back() == 0) levels.pop_back();
    return levels;
  }
  static Levels Beds() { return Seen(FlowerbedsController::instance->flowersbedsArray); }
  static Levels Pots() { return Seen(FlowerPotsController::instance->flowersPotsArray); }
  static double Coins() { return SoftCurrency::instance->TotalSoftCurrencyValue(); }
  static int Crystals() { return HardCurrency::TotalHardCurrencyValue(); }
  static OpenFlowerStorage& Board() { return *OpenFlowerStorage::instance; }

  Session session;
};

}  // namespace pg
