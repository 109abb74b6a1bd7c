#include "platform/services/analytics_journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace pg {
namespace {

bool EndsALine(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  char last = '\n';
  file.seekg(-1, std::ios::end);
  file.get(last);
  return last == '\n';
}

}  // namespace

void AnalyticsJournal::Append(std::string_view service, std::string_view event, const AnalyticsParameters& parameters) {
  using Json = nlohmann::ordered_json;
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  const Json entry = {
      {"time", clock_.UtcNow().ToIso() + "Z"}, {"service", service}, {"event", event}, {"parameters", values}};
  // Stamped now, on the caller's clock, though it reaches the disk later.
  writer_.Post([this, line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n']() mutable {
    Write(std::move(line));
  });
}

void AnalyticsJournal::Write(std::string line) const {
  const auto path = folder_ / kFileName;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size + line.size() > kMaxBytes) {
    std::filesystem::rename(path, folder_ / kOlderFileName, error);
  } else if (!error && size > 0 && !EndsALine(path)) {
    // A full disk or a kill cut the last line short; what is left of it must not swallow this one.
    line.insert(line.begin(), '\n');
  }
  // A refused write stops half-way, as on a full disk.
  const bool whole = !files_.shouldFail || !files_.shouldFail(FileOperation::Write, kFileName);
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (!(file << (whole ? line : line.substr(0, line.size() / 2)) << std::flush) || !whole) {
    Log("Cannot write an analytics event");
  }
}

}  // namespace pg
