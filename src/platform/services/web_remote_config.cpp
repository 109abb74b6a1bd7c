/*
 * Fetches a JSON object of text values over the web and answers lookups from it, with the defaults
 * as fallback. A fetch goes from FetchAndActivate, delayed if the options say so, through Fetch to
 * Activate, which turns the reply into a status. The remote values are replaced only when the body
 * is a JSON object, so a failed fetch leaves the earlier ones in force.
 */
#include "platform/services/web_remote_config.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace pg {
namespace {

constexpr int kTooManyRequests = 429;

bool IsRecordOfTexts(const nlohmann::json& value) {
  return value.is_object() &&
         std::all_of(value.begin(), value.end(), [](const auto& item) { return item.is_string(); });
}

}  // namespace

void WebRemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
  defaults_ = std::move(defaults);
  done();
}

void WebRemoteConfig::FetchAndActivate(std::function<void(Completion)> done) {
  if (options_.remoteConfig.delay == 0) return Fetch(std::move(done));
  AnswerLater(*this, options_.remoteConfig, [this, done = std::move(done)] { Fetch(done); });
}

void WebRemoteConfig::Fetch(std::function<void(Completion)> done) {
  if (options_.remoteConfig.failing) return done(Completion::Faulted);
  if (options_.remoteConfigUrl.empty()) {
    status_ = FetchStatus::Success;
    return done(Completion::Completed);
  }
  web_.Get(this, options_.remoteConfigUrl, kTimeout, [this, done = std::move(done)](const HttpReply& reply) {
    // Set before the answer, so that the callback can already read the outcome from
    // LastFetchStatus; Completed alone says only that a reply was dealt with.
    status_ = Activate(reply);
    done(Completion::Completed);
  });
}

FetchStatus WebRemoteConfig::Activate(const HttpReply& reply) {
  if (reply.status == kTooManyRequests) return FetchStatus::Throttled;
  if (!reply.Succeeded()) return FetchStatus::FailedWithError;
  // With exceptions off, a malformed body gives a discarded value, which is not an object and so
  // ends as FailedAsInvalid.
  const auto values = nlohmann::json::parse(reply.body, nullptr, false);
  if (!values.is_object()) return FetchStatus::FailedAsInvalid;
  remote_.clear();
  for (const auto& [key, value] : values.items()) {
    // A record may stand in place of its JSON text, but only where the default is such a text too.
    const bool recordExpected = defaults_.contains(key) && defaults_[key].starts_with('{');
    // Other types are left out, so that a number under a key leaves its default in force.
    if (value.is_string()) remote_[key] = value.get<std::string>();
    if (recordExpected && IsRecordOfTexts(value)) remote_[key] = value.dump();
  }
  return FetchStatus::Success;
}

std::string WebRemoteConfig::GetString(const std::string& key) const {
  // The remote values come first, so a key found in both gives the remote text, even an empty one.
  for (const Values* values : {&remote_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

}  // namespace pg
