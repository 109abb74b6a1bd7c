#pragma once

#include "engine/scene/object.h"

namespace pg {

class CloudWindow;
struct TotalCloudSaver;

/// Knows which cloud record the local progress belongs to and, in the garden, brings up the choice when the cloud holds
/// another.
class CheckCloudAndLocalSave : public Component {
 public:
  static constexpr auto numberOfCloudSaveLocalKey = "numberOfCloudSaveLocal";

  /// The stamp of the last cloud record made or restored on this device; 0 when there is none.
  static int64_t GetLong();
  /// Reaches the disk at once: a stamp that lagged behind the cloud's would look like another device's save.
  static void SetLong(int64_t stamp);
  static std::string LongToString(int64_t stamp) { return std::to_string(stamp); }
  static bool CheckIfCloudSavingEqualToLocal(const TotalCloudSaver& cloud);

  explicit CheckCloudAndLocalSave(Object& windows);
  void SpawnCanvasForLoadingCloudData();

 protected:
  void Update() override;

 private:
  CloudWindow& chooseLocalOrCloudWindow_;
};

}  // namespace pg
