/*
 * Reads whole files from the assets folder beside the program, unless an override for the same
 * path answers first. Overrides sit in one global map that ResourceOverride fills and empties, and
 * they match the path exactly as it is asked for, with no ending tried.
 */
#include "engine/resources.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace pg {
namespace {

std::map<std::string, std::optional<std::string>, std::less<>> overrides;

}  // namespace

const std::string& ProgramFolder() {
  static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::optional<std::string> ReadResource(std::string_view path) {
  if (const auto replaced = overrides.find(path); replaced != overrides.end()) return replaced->second;
  // Names such as the language's come from stored data, and must not lead out of the folder.
  if (path.find("..") != path.npos) return std::nullopt;
  // The name as given wins over the added endings, and a file that cannot be read in full falls
  // through to the next.
  for (const char* ending : {"", ".csv", ".txt", ".json"}) {
    const std::string file = fmt::format("{}/assets/{}{}", ProgramFolder(), path, ending);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) continue;
    std::string content(size, '\0');
    if (std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) return content;
  }
  return std::nullopt;
}

ResourceOverride::ResourceOverride(std::string path, std::optional<std::string> content) : path_(std::move(path)) {
  overrides[path_] = std::move(content);
}

ResourceOverride::~ResourceOverride() { overrides.erase(path_); }

}  // namespace pg
