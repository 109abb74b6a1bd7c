#pragma once

#include "core/lost_store.h"

namespace pg {

/// The garden's board and the achievements, as they speak for a lost preference store.
RecordWitness MainModeWitness();

}  // namespace pg
