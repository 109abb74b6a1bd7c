#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "garden/board/open_flower_storage.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "platform/test_platform.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "progression/level/level_controller.h"

namespace pg {

/// The real game, for a player who is past every tutorial and sees no interstitials.
class RewardsFixture : public testing::Test {
 protected:
  RewardsFixture() {
    session.options().step = 0.05f;
    session.clock().SetZone("UTC");
    Run("clock 2026-03-14T09:00:00\n set noAds int 1");
  }
  ~RewardsFixture() override { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

  /// Exactly the listed beds and pots are open; level 0 leaves one empty.
  void StartAt(int level, const std::vector<int>& beds = {0, 0}, const std::vector<int>& pots = {0}) {
    FlowerStorageSaver board = OpenFlowerStorage::DefaultBoard();
    for (size_t i = 0; i < beds.size(); ++i) {
      board.flowerbedsOpened[i] = true;
      board.flowerbedsIsBusy[i] = beds[i] > 0;
      board.flowerbedsFlowerLevel[i] = beds[i];
    }
    for (size_t i = 0; i < pots.size(); ++i) {
      board.flowerPotsOpened[i] = true;
      board.flowerPotsIsBusy[i] = pots[i] > 0;
      board.flowerPotsFlowerLevel[i] = pots[i];
    }
    session.Quit();
    SetUpGarden(session, {.level = level});
    WhileClosed([&] { SaveLoadManager::SaveFlowerStorageData(board); });
    session.Start();
  }

  /// Quits, and lets `edit` work on what is stored.
  void WhileClosed(const std::function<void()>& edit) {
    session.Quit();
    session.WithPreferences([&](Preferences&) { edit(); });
  }

  void Run(std::string_view script) { Play(session, script); }
  std::filesystem::path DataFile(std::string_view name) { return session.options().platform.dataFolder / name; }

  static double Coins() { return Saver::GetDouble(ConstantsValues::totalSoftValueKey); }
  static int Crystals() { return HardCurrency::TotalHardCurrencyValue(); }
  /// The coins a second of a flower, by the table.
  static double Rate(int level) { return FlowerStats().performance[level - 1] / FlowerStats().frequency[level - 1]; }
  static auto About(double coins) { return testing::DoubleNear(coins, coins * 1e-6); }

  Session session;
};

}  // namespace pg
