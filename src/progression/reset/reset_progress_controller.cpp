/*
 * Offers a restart of the garden at the top flower level and carries it out. ShowResetWindow
 * decides when to offer, and ResetProgress clears the systems one after another while RebuildBoard
 * replaces the flowers after a delay. The window, the particles and the input blocker are optional
 * handles, tested before use.
 */
#include "progression/reset/reset_progress_controller.h"

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/saver.h"
#include "engine/engine.h"
#include "frame/loading/scene_names.h"
#include "garden/board/open_flower_storage.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "garden/market/market_window.h"
#include "garden/market/quick_buy.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_player_system.h"
#include "progression/quests/achievement_system.h"

namespace pg {
namespace {

constexpr double kRebuildDelay = 1;

bool IsAtTopLevel() { return LevelController::HighestFlowerLevel() == Limits::kFlowerLevels; }

}  // namespace

void ResetProgressController::ShowResetWindow(int level) {
  const auto key = ConstantsValues::isShownResetWindowAfterFirstMergeKey;
  // The first call at the top level opens the window whatever was merged, and sets the flag. After
  // that, a merge that made level 3 is ignored and one that made a top-level flower offers the
  // reset again.
  if (!IsAtTopLevel() || (Saver::HasKey(key) && level != Limits::kFlowerLevels)) return;
  Saver::SetFlag(key);
  SpawnResetProgressWindow();
}

void ResetProgressController::SpawnResetProgressWindow() {
  if (resetProgressWindow) resetProgressWindow->Show();
}

void ResetProgressController::ResetProgress() {
  // Tested again here, before anything is cleared, as the confirm button calls this method
  // directly.
  if (!IsAtTopLevel()) return;
  SpawnFlowersBox::instance->ResetQueue();
  // The flowers are replaced a second later, by which time the resets below have all been made.
  StartRoutine(RebuildBoard());
  HardCurrency::SetHardCurrencyValue(kCrystalReward);
  HardCurrency::instance->SetTotalHardCurrencyText();
  Saver::SetData(ConstantsValues::resetCountValueKey, ResetCount() + 1);
  SoftCurrency::instance->ResetSoftCurrency();
  SpawnFlowersBox::instance->ResetSpawnTime();
  OpenFlowerStorage::instance->ResetProgress();
  // Prices go first, so that the market and the quick-buy button are redrawn with the new ones.
  MarketWindow::instance->ResetPrice();
  LevelController::instance->ResetData(1);
  QuickBuy::instance->UpdateBtnStatus();
  LevelPlayerSystem::InvokeChangeLevelProgress();
  AchievementSystem::instance->ResetData();
  // Saved after the resets, so that the new state is the one stored.
  SaveManager::SaveDataToCloud();
}

Routine ResetProgressController::RebuildBoard() {
  if (particleSystem) particleSystem->Play();
  if (inputBlocker) inputBlocker->Show();
  co_await Seconds{kRebuildDelay};
  OpenFlowerStorage::instance->DestroyAndCreateFlowersForReset();
  // Input returns only when the new flowers are in place.
  if (inputBlocker) inputBlocker->Hide();
}

void ResetProgressController::Reload() { Scenes::Get().Load(SceneNames::kPreload); }

}  // namespace pg
