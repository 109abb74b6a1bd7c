/*
 * Turns what the game reports into journal entries, told apart by a service name such as
 * "analytics" or "publisher". In LocalAnalytics the user, property and timeout setters all go
 * through LogEvent, where collecting_ decides whether anything is written; the publisher's and the
 * mediation's entries have no such switch. Requests that need an answer go through AnswerLater and
 * look at `failing` when the answer is due, not when it was asked for.
 */
#include "platform/services/local_analytics.h"

#include <array>

#include "platform/platform.h"

namespace pg {
namespace {

constexpr auto kAnalytics = "analytics";
constexpr auto kPublisher = "publisher";
constexpr auto kUnavailable = "unavailable";

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(const std::string&)> done) {
  AnswerLater(*this, conditions_, [this, done = std::move(done)] { done(conditions_.failing ? kUnavailable : ""); });
}

void LocalAnalytics::RequestInstanceId(std::function<void(Completion, const std::string&)> done) {
  AnswerLater(*this, conditions_, [this, done = std::move(done)] {
    if (conditions_.failing) return done(Completion::Faulted, kUnavailable);
    done(Completion::Completed, Platform::Get().DeviceIdentifier());
  });
}

void LocalAnalytics::SetUserId(std::string_view id) { LogEvent("user", {{"id", std::string(id)}}); }

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  // The property's name becomes the key of the parameter: "sign_up_method" set to "mail" is
  // written as {"sign_up_method": "mail"}.
  LogEvent("user_property", {{std::string(name), std::string(value)}});
}

void LocalAnalytics::SetVisitTimeout(std::chrono::minutes timeout) {
  LogEvent("visit_timeout", {{"minutes", std::int64_t{timeout.count()}}});
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (collecting_) journal_.Append(kAnalytics, name, parameters);
}

void LocalPublisherAnalytics::GameStart() { journal_.Append(kPublisher, "game_start"); }

void LocalPublisherAnalytics::ReportLevel(LevelReport report, int level, int attempt, int score,
                                          std::string_view collection) {
  // Indexed by the value of LevelReport, so the order must match the enumeration: Start is 0 and
  // gives "level_start", Restart is 3 and gives "level_restart".
  constexpr std::array kEvents{"level_start", "level_complete", "level_fail", "level_restart"};
  journal_.Append(kPublisher, kEvents[static_cast<int>(report)],
                  {{"level", level}, {"attempt", attempt}, {"score", score}, {"collection", std::string(collection)}});
}

void LocalAdMediation::Initialize(const Settings& settings) {
  journal_.Append("ad_mediation", "initialize", {{"user", settings.userId}});
}

void LocalSocialSdk::Initialize(std::function<void()> done) {
  AnswerLater(*this, conditions_, [this, done = std::move(done)] {
    // Set before `done` runs, so that the callback can already ask IsInitialized whether the start
    // succeeded.
    initialized_ = !conditions_.failing;
    done();
  });
}

}  // namespace pg
