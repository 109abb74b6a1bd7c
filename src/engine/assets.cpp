/*
 * Loads assets by address through weak references, so that callers share one asset and it goes
 * with its last holder.
 */
#include "engine/assets.h"

namespace pg {

int Assets::ReferenceCount(const std::string& address) const {
  const auto entry = entries_.find(address);
  return entry == entries_.end() ? 0 : static_cast<int>(entry->second.loaded.use_count());
}

Task<AssetRef<Asset>> Assets::LoadAny(std::string address) {
  co_await RealSeconds{latency};
  // Looked up after the wait, so that loads overlapping in time share one asset.
  Entry& entry = entries_[address];
  AssetRef<Asset> asset = entry.loaded.lock();
  if (!asset && entry.loader) entry.loaded = asset = entry.loader();
  co_return asset;
}

}  // namespace pg
