/*
 * Asks the backend for its time when the component starts and keeps the answer as a local
 * date-time, or sets the error flag.
 */
#include "core/startup/time_manager.h"

#include <nlohmann/json.hpp>

#include "platform/services/outside_services.h"

namespace pg {
namespace {

constexpr auto kPath = "/session/timestamp";
constexpr std::chrono::seconds kTimeout{10};
/// The start of the year 9999, which leaves every time zone room within the calendar.
constexpr double kLatestTimestamp = 253'370'764'800;

std::optional<DateTime> ParseServerTime(const std::string& body) {
  // With exceptions off, malformed JSON gives a discarded value, in which find reaches the end
  // just as in a reply without the key.
  const auto reply = nlohmann::json::parse(body, nullptr, false);
  const auto timestamp = reply.find("timestamp");
  if (timestamp == reply.end() || !timestamp->is_number()) return std::nullopt;
  const auto seconds = timestamp->get<double>();
  if (seconds < 0 || seconds > kLatestTimestamp) return std::nullopt;
  return DateTime::FromUnixSeconds(seconds).ToLocalTime();
}

}  // namespace

void TimeManager::OnStart() {
  OutsideServices& services = OutsideServices::Get();
  // Without a backend no request is made, and isError stays false.
  if (services.options.backendHost.empty()) return;
  services.web.Get(this, services.options.backendHost + kPath, kTimeout, [this](const HttpReply& reply) {
    const auto time = reply.Succeeded() ? ParseServerTime(reply.body) : std::nullopt;
    // A failed request and an unusable body count alike; currentDate then keeps its former value.
    isError = !time;
    if (time) currentDate = *time;
  });
}

}  // namespace pg
