#pragma once

#include "core/lost_store.h"

namespace pg::FlowerDelivery {

/// The delivery progress, as it speaks for a lost preference store.
RecordWitness DeliveryWitness();

}  // namespace pg::FlowerDelivery
