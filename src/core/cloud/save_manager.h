#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Copies the whole progress to the cloud.
class SaveManager : public Singleton<SaveManager> {
 public:
  /// Call after a change worth keeping has been stored locally.
  static void SaveDataToCloud();
};

}  // namespace pg
