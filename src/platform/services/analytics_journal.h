#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/clock.h"
#include "platform/services/analytics_service.h"

namespace pg {

/// Where analytics of every kind end up: one JSON line an event, in a file that is rotated before it grows too large.
class AnalyticsJournal {
 public:
  static constexpr auto kFileName = "analytics.jsonl";
  static constexpr auto kOlderFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 1'000'000;

  AnalyticsJournal(std::filesystem::path folder, const Clock& clock) : folder_(std::move(folder)), clock_(clock) {}

  void Append(std::string_view service, std::string_view event, const AnalyticsParameters& parameters = {});

 private:
  std::filesystem::path folder_;
  const Clock& clock_;
};

}  // namespace pg
