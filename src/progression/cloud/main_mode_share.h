#pragma once

#include "core/cloud/cloud_share.h"

namespace pg {

/// The garden and the progression in the cloud record.
CloudShare MainModeCloudShare();

}  // namespace pg
