#pragma once

#include "core/cloud/cloud_share.h"

namespace pg::FlowerDelivery {

/// The delivery mode in the cloud record.
CloudShare DeliveryCloudShare();

}  // namespace pg::FlowerDelivery
