/*
 * Brings up the analytics services and settles the player's A/B branches. `OnStart` checks the
 * dependencies, then asks for the instance identifier, and its arrival sets the analytics service
 * up. Separately, `StartRemoteConfigNew` sets the defaults and starts the fetch, whose outcome
 * `HandleFetch` turns into versions, branches and signals. The branches live in the store and are
 * copied into the fields, so a later fetch does not move a player who already has one.
 */
#include "services/analytics/game_analytics_controller.h"

#include "core/constants_values.h"
#include "core/data_extensions.h"
#include "core/saver.h"
#include "core/tables/stats_game_data.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"

namespace pg {

// A version missing from the JSON is left empty instead of making the parse throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VersionsRemoteConfig, version_1, version_2)

namespace {

constexpr std::chrono::minutes kVisitTimeout{30};
constexpr auto kVersionsKey = "merge_versions";
constexpr auto kFruitFirst = "fruit";

// The member pointer lets one loop in `FixBranches` fill a different field for each row.
struct Branch {
  const char* remoteKey;
  const char* storedKey;
  const char* defaultValue;
  std::string GameAnalyticsController::*field;
};

// A new row is enough to give a branch its remote default, its stored value and its user property.
// The remote key also serves as the property's name.
constexpr Branch kBranches[] = {
    {"merge_first_event", ConstantsValues::firstEventKey, kFruitFirst, &GameAnalyticsController::eventBranch},
    {"merge_field_price", ConstantsValues::fieldPriceKey, "default", &GameAnalyticsController::fieldPriceBranch},
    {"merge_flower_balance", ConstantsValues::flowerBalanceKey, GameAnalyticsController::defaultFlowerBalanceBranch,
     &GameAnalyticsController::flowerBalanceBranch},
};

// With this as the versions, `CheckRemoteVersions` is true, so a failed fetch does not make the
// build look outdated.
VersionsRemoteConfig OnlyThisVersion() { return {BuildSettings::kAppVersion, ""}; }

RemoteConfigService::Values RemoteDefaults() {
  RemoteConfigService::Values defaults{{kVersionsKey, DataExtensions::ToJson(OnlyThisVersion())}};
  for (const Branch& branch : kBranches) defaults[branch.remoteKey] = branch.defaultValue;
  return defaults;
}

void InitializeAnalytics() {
  AnalyticsService& analytics = *OutsideServices::Get().analytics;
  analytics.SetCollectionEnabled(true);
  analytics.SetUserProperty(AnalyticsService::kSignUpMethodProperty, BuildSettings::kGamesServiceName);
  analytics.SetUserId(Platform::Get().DeviceIdentifier());
  analytics.SetVisitTimeout(kVisitTimeout);
}

}  // namespace

void GameAnalyticsController::OnStart() {
  OutsideServices& services = OutsideServices::Get();
  services.analytics->CheckDependencies(Guard(this, [this](const std::string& problem) {
    if (!problem.empty()) return Log("Could not resolve the analytics dependencies: " + problem);
    DisplayAnalyticsInstanceId();
  }));
  // These services do not wait for the dependency check above, which may answer later.
  services.publisherAnalytics->GameStart();
  services.furtherAnalytics->Initialize();
  services.publisherAnalytics->HideDebugOverlay();
}

Task<std::string> GameAnalyticsController::DisplayAnalyticsInstanceId() {
  const TaskSource<std::string> request;
  OutsideServices::Get().analytics->RequestInstanceId(Guard(this, [request](Completion end, const std::string& text) {
    if (end == Completion::Canceled) Log("App instance ID fetch was canceled.");
    if (end == Completion::Faulted) Log("Encounted an error fetching app instance ID " + text);
    // Any end but a completed one fails the task and leaves the analytics service without its
    // setup.
    if (end != Completion::Completed) return request.Fail();
    Log("App instance ID: " + text);
    // Done before the task completes, so whoever waits for the identifier finds the service set
    // up.
    InitializeAnalytics();
    request.Complete(text);
  }));
  return request.task();
}

Task<> GameAnalyticsController::StartRemoteConfigNew() {
  // Must come before the fetch is handled: `FixBranches` would otherwise store a fetched first
  // event for a player who has already met the fruit event.
  CheckFruitEventStatus();
  const TaskSource<> fetchStarted;
  RemoteConfigService& remote = *OutsideServices::Get().remoteConfig;
  // The fetch starts only in the callback, once the defaults are in place.
  remote.SetDefaults(RemoteDefaults(), Guard(this, [this, &remote, fetchStarted] {
                       Log("Fetching the remote configuration");
                       remote.FetchAndActivate(Guard(this, [this](Completion completion) { HandleFetch(completion); }));
                       fetchStarted.Complete();
                     }));
  return fetchStarted.task();
}

void GameAnalyticsController::CheckFruitEventStatus() {
  using namespace ConstantsValues;
  // A stored branch ends the matter, so the signal below is not sent again on later starts.
  if (Saver::HasKey(firstEventKey)) return;
  const bool finished = Saver::HasKey(finishFruitEventDateKey);
  // Any one of the three keys shows that the player has met the fruit event.
  if (!finished && !Saver::HasKey(startPlayingFruitsKey) && !Saver::HasKey(firstOpenGameDayForFruitsKey)) return;
  eventBranch = kFruitFirst;
  Saver::SetString(firstEventKey, eventBranch);
  if (finished) fruitEventFinishedBeforeBranches.Emit();
}

void GameAnalyticsController::HandleFetch(Completion completion) {
  const RemoteConfigService& remote = *OutsideServices::Get().remoteConfig;
  // A fetch that was canceled or faulted counts as pending, so its last status is not consulted.
  const FetchStatus status = completion == Completion::Completed ? remote.LastFetchStatus() : FetchStatus::Pending;
  if (status == FetchStatus::Success) {
    for (const auto& [key, unused] : RemoteDefaults()) {
      Log(fmt::format("{} = {} ({})", key, remote.GetString(key), remote.IsRemote(key) ? "remote" : "default"));
    }
    versionsInstance = DataExtensions::ToDeserialized<VersionsRemoteConfig>(remote.GetString(kVersionsKey));
  } else {
    Log("The remote configuration was not fetched; the defaults apply");
    // A pending status leaves the versions as they were; while they are absent,
    // `CheckRemoteVersions` is false.
    if (status == FetchStatus::FailedWithError) versionsInstance = OnlyThisVersion();
  }
  // Sent before the branches are fixed, so its listeners must not rely on them; those of
  // `branchesFixed` can. `completeRemote` is set after both signals and the flower data.
  versionIsLoaded.Emit();
  FixBranches(status == FetchStatus::Success);
  branchesFixed.Emit();
  if (StatsGameData::instance) StatsGameData::instance->LoadFlowerData(flowerBalanceBranch, defaultFlowerBalanceBranch);
  completeRemote = true;
  Log("The remote configuration has been handled");
}

void GameAnalyticsController::FixBranches(bool fetched) {
  OutsideServices& services = OutsideServices::Get();
  for (const Branch& branch : kBranches) {
    // The first value that a player is given stays theirs.
    if (!Saver::HasKey(branch.storedKey)) {
      // A failed fetch stores the default for good: a player whose first start is offline keeps
      // "default" as the field price even if a later fetch offers another.
      Saver::SetString(branch.storedKey,
                       fetched ? services.remoteConfig->GetString(branch.remoteKey) : branch.defaultValue);
    }
    this->*branch.field = Saver::GetString(branch.storedKey, branch.defaultValue);
    services.analytics->SetUserProperty(branch.remoteKey, this->*branch.field);
  }
}

bool GameAnalyticsController::CheckRemoteVersions() const {
  return versionsInstance && (versionsInstance->version_1 == BuildSettings::kAppVersion ||
                              versionsInstance->version_2 == BuildSettings::kAppVersion);
}

// Replaces the stored branch as well, so the next `FixBranches` finds this one and keeps it.
void GameAnalyticsController::ChangePriceBranch(std::string_view branch) {
  fieldPriceBranch = branch;
  Saver::SetString(ConstantsValues::fieldPriceKey, fieldPriceBranch);
}

}  // namespace pg
