/*
 * Answers which windows are open, and routes a back press to `sceneBack` or else to the exit
 * window. `Back` acts only when `BackActs` agrees, so one of the two is there to use.
 */
#include "frame/windows/ui_manager_system.h"

#include <algorithm>

namespace pg {

namespace {

bool IsOpen(const Handle<Object>& window) { return window && window->active() && !window->doomed(); }

}  // namespace

bool UIManagerSystem::CheckIfAnyOfWindowIsActive() const {
  return std::ranges::any_of(windowsParent.children(), [](const Object* child) { return child->active(); });
}

bool UIManagerSystem::CheckActiveWaitingWindow() const { return IsOpen(waitingWindow); }

bool UIManagerSystem::CheckUpdateNewsWindow() const {
  return updateWindow && newsWindow && (IsOpen(updateWindow) || IsOpen(newsWindow));
}

bool UIManagerSystem::OpenMarketWindowWhenNotEnoughMoney(int hardPrice) {
  // Without a `crystalBalance` the balance counts as 0. A balance equal to the price is enough: 50
  // against 50 answers false.
  if ((crystalBalance ? crystalBalance() : 0) >= hardPrice) return false;
  if (marketWindow) marketWindow->Show();
  return true;
}

bool UIManagerSystem::BackActs() const {
  return !CheckActiveTutorials() && !CheckIfAnyOfWindowIsActive() && (sceneBack || exitGameWindow);
}

bool UIManagerSystem::Back() {
  if (!BackActs()) return false;
  sceneBack ? sceneBack() : exitGameWindow->Show();
  return true;
}

}  // namespace pg
