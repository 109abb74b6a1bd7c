#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/task.h"

namespace pg {

/// The base of whatever is loaded by address.
struct Asset {
  virtual ~Asset() = default;
};

/// One reference to a loaded asset. Dropping it releases the reference; the asset goes with the last one.
template <class T>
using AssetRef = std::shared_ptr<const T>;

/// Loads assets by address, asynchronously, sharing each among all who hold it.
class Assets : public Owner {
 public:
  /// Makes the asset, or gives null when it cannot.
  using Loader = std::function<AssetRef<Asset>()>;

  static Assets& Get();

  /// Replaces any earlier loader of the address; an empty loader makes its loads fail.
  void Register(const std::string& address, Loader loader) { entries_[address].loader = std::move(loader); }

  /// Completes in a later frame, with null if the address is unknown, its loader fails or the asset is not a `T`.
  template <class T>
  Task<AssetRef<T>> Load(std::string address) {
    const AssetRef<Asset> asset = co_await LoadAny(std::move(address));
    co_return std::dynamic_pointer_cast<const T>(asset);
  }

  int ReferenceCount(const std::string& address) const;

  /// Real seconds that every load takes; for trying the game against slow storage.
  double latency = 0;

 private:
  struct Entry {
    Loader loader;
    std::weak_ptr<const Asset> loaded;
  };

  Task<AssetRef<Asset>> LoadAny(std::string address);

  std::map<std::string, Entry> entries_;
};

}  // namespace pg
