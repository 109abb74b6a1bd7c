#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/services/analytics_service.h"
#include "platform/services/report_thread.h"

namespace pg {

/// Where analytics of every kind end up: one JSON line an event, in a file that is rotated before it grows too large.
/// The lines are appended in order by a writer that is not the caller, so that a frame never waits for the disk.
class AnalyticsJournal {
 public:
  static constexpr auto kFileName = "analytics.jsonl";
  static constexpr auto kOlderFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 1'000'000;

  AnalyticsJournal(std::filesystem::path folder, const Clock& clock, ReportThread& writer, FileOptions files = {})
      : folder_(std::move(folder)), clock_(clock), writer_(writer), files_(std::move(files)) {}

  void Append(std::string_view service, std::string_view event, const AnalyticsParameters& parameters = {});

 private:
  /// On the writer.
  void Write(std::string line) const;

  std::filesystem::path folder_;
  const Clock& clock_;
  ReportThread& writer_;
  FileOptions files_;
};

}  // namespace pg
