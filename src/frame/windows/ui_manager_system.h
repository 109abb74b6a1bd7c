#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace pg {

class TouchController;

/// Knows the windows of the scene, and takes the back press that none of them wanted. The scene's mode fills it in.
class UIManagerSystem : public Singleton<UIManagerSystem> {
 public:
  explicit UIManagerSystem(Object& windows) : windowsParent(windows) {}

  bool CheckIfAnyOfWindowIsActive() const;
  bool CheckActiveWaitingWindow() const;
  bool CheckUpdateNewsWindow() const;
  bool CheckActiveTutorials() const { return tutorialOnScreen && tutorialOnScreen(); }
  /// Opens the crystal shop and answers true when the player has fewer crystals than the price.
  bool OpenMarketWindowWhenNotEnoughMoney(int hardPrice);
  /// What the back key does when no window takes it: nothing while a tutorial step or a window is on screen, and
  /// `sceneBack` otherwise. Answers whether it did anything. A button on screen that stands in for the key is a
  /// `ui::BackKeyButton`.
  bool Back();
  /// Whether `Back` would do anything now.
  bool BackActs() const;

  Object& windowsParent;
  /// The crystal shop.
  Handle<Object> marketWindow;
  Handle<Object> exitGameWindow;
  Handle<Object> waitingWindow;
  Handle<Object> updateWindow;
  Handle<Object> newsWindow;

  /// While it answers true, the back key does nothing in the scene or its windows.
  std::function<bool()> tutorialOnScreen;
  /// Answers true for a window button that a tutorial step keeps from working.
  std::function<bool(const TouchController&)> tutorialHoldsButton;
  /// What the back key does with no window and no tutorial step on screen. Unset, it shows `exitGameWindow`.
  std::function<void()> sceneBack;
  std::function<int()> crystalBalance;

 protected:
  bool OnBack() override { return Back(); }
};

}  // namespace pg
