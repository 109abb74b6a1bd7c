#pragma once

#include <string>

#include "engine/scene/object.h"

namespace pg {

/// Shows the what's-new window once after an update, and the update window when this build is no longer published.
/// Both windows belong to the garden, so one that falls due elsewhere waits for it.
class VersionController : public Singleton<VersionController> {
 public:
  /// Builds the two windows among a scene's windows.
  void AddWindows(Object& windowsParent);

  void ShowChangesWindow();
  void SpawnUpdateWindow();

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowDueWindows();

  Handle<Object> changesWindow_;
  Handle<Object> updateWindow_;
  std::string version_;
  bool changesDue_ = false;
  bool updateDue_ = false;
};

/// Offers the newer version in the store.
class UpdateWindowController : public Component {
 public:
  UpdateWindowController();
  void OpenMarket();
};

}  // namespace pg
