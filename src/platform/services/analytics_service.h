#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/completion.h"

namespace pg {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Receives the game's named events. Its answers come on the main thread.
class AnalyticsService {
 public:
  static constexpr auto kSignUpMethodProperty = "sign_up_method";

  virtual ~AnalyticsService() = default;

  /// `problem` is empty when all that the service needs is there.
  virtual void CheckDependencies(std::function<void(const std::string& problem)> done) = 0;
  /// `text` is the identifier, or the error of a faulted request.
  virtual void RequestInstanceId(std::function<void(Completion, const std::string& text)> done) = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  /// The idle time after which a new visit is counted.
  virtual void SetVisitTimeout(std::chrono::minutes timeout) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

enum class LevelReport { Start, Complete, Fail, Restart };

/// The publisher's own analytics, which follow the starts of the game and of its levels.
class PublisherAnalytics {
 public:
  virtual ~PublisherAnalytics() = default;

  virtual void GameStart() = 0;
  /// `collection` names the mode, such as "Flower" or "Delivery".
  virtual void ReportLevel(LevelReport report, int level, int attempt, int score, std::string_view collection) = 0;
  virtual void HideDebugOverlay() = 0;
};

}  // namespace pg
