#pragma once

#include "engine/scene/object.h"
#include "platform/date_time.h"

namespace pg {

/// Fetches the server's time once, if the build has a backend.
class TimeManager : public Singleton<TimeManager> {
 public:
  /// The default date-time until a fetch succeeds.
  DateTime currentDate;
  bool isError = false;

 protected:
  void OnStart() override;
};

}  // namespace pg
