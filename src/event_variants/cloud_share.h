#pragma once

#include "core/cloud/cloud_share.h"

namespace pg::CommonEventLogic {

/// The four events in the cloud record.
CloudShare EventsCloudShare();

}  // namespace pg::CommonEventLogic
