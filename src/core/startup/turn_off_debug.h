#pragma once

#include "engine/log.h"
#include "engine/scene/object.h"

namespace pg {

/// Switches the log off for the run.
class TurnOffDebug : public Singleton<TurnOffDebug> {
 public:
  static void TurnOffDebugLog() { SetLogEnabled(false); }

 protected:
  void OnCreate() override { TurnOffDebugLog(); }
};

}  // namespace pg
