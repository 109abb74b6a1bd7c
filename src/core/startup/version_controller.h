#pragma once

#include <string>

#include "engine/scene/object.h"

namespace pg {

/// Shows the news window once after an update, and the update window when this build is no longer published.
/// Both windows belong to the garden, so one that falls due elsewhere waits for it.
class VersionController : public Singleton<VersionController> {
 public:
  void ShowChangesWindow();
  void SpawnUpdateWindow();

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowDueWindows();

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
