#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pg {

/// The folder of the running program. The `assets` and `sounds` folders lie in it.
const std::string& ProgramFolder();

/// The whole of a file under the assets folder. The ending may be left out for ".csv", ".txt" and ".json".
std::optional<std::string> ReadResource(std::string_view path);

/// While it lives, `ReadResource(path)` gives `content` instead; nothing stands for a missing file.
class ResourceOverride {
 public:
  ResourceOverride(std::string path, std::optional<std::string> content);
  ~ResourceOverride();
  ResourceOverride(const ResourceOverride&) = delete;

 private:
  std::string path_;
};

}  // namespace pg
