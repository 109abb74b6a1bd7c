#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/signal.h"
#include "platform/data_folder.h"

namespace pg {

/// The key-value store: ints, floats and texts under case-sensitive keys, held in memory and kept in one file.
///
/// A change is written at the end of its frame, so that whatever the player was given survives a kill at any moment.
/// Only what runs steadily with play (the income, the time that boosters use up, the minutes played, the time of
/// leaving), made under a `MayWait`, may wait for a later frame: a kill costs a moment of it. What changes with every
/// frame is better stored through `gather`, which costs nothing between writes.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  static constexpr auto kFileName = "preferences";
  static constexpr auto kPreviousFileName = "preferences.previous";

  /// While one lives, the changes made to the store may wait for a later write.
  class MayWait {
   public:
    explicit MayWait(Preferences& store) : store_(store) { ++store_.waiting_; }
    ~MayWait() { --store_.waiting_; }
    MayWait(const MayWait&) = delete;
    MayWait& operator=(const MayWait&) = delete;

   private:
    Preferences& store_;
  };

  /// Reads the folder's store, or its previous copy when the store is damaged; with both damaged it starts empty. A
  /// damaged copy is kept aside under NAME.unread. Throws std::runtime_error when the disk gives up neither, as a new
  /// game would then replace the saved one.
  explicit Preferences(DataFolder& folder);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  /// Null for a missing key.
  const Value* Find(std::string_view key) const;
  const Values& values() const { return values_; }

  // A key that is missing or holds another type gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void Set(std::string_view key, Value value);
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Some change has not been handed to the folder's writer yet.
  bool HasUnsavedChanges() const { return changed_; }
  /// Asked for the values that change with every frame just before the store is handed to the writer, whose changes
  /// may wait.
  Signal<> gather;
  /// Some change was not made under a `MayWait`, and no write has been tried since.
  bool HasUrgentChanges() const { return urgent_; }
  /// Hands the store to the folder's writer when it has changed, to be written after the files handed over before
  /// it. False while the disk refuses the folder's writes; the writer holds the store and tries it again.
  bool Save();

 private:
  void Changed();

  DataFolder& folder_;
  Values values_;
  bool changed_ = false;
  bool urgent_ = false;
  int waiting_ = 0;
  /// Only a sound file may become the previous copy.
  bool fileIsSound_ = false;
};

}  // namespace pg
