#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

/// The texts of one language by key.
class LocalizationTable {
 public:
  /// Nothing when the language has no table file.
  static std::optional<LocalizationTable> Read(std::string_view language);

  /// Null for an unknown key.
  const std::string* Find(std::string_view key) const;
  /// In the order of the file.
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::string> keys_;
};

}  // namespace pg
