/*
 * Turns moments of the game into named analytics events. The methods build parameter lists with
 * small helpers, which read the stored level, day, crystals, incomes and upgrades at the moment of
 * the call, and pass them to `Send`. Those for the timed events go through `SendForEvent`, which
 * puts the event's name and start count in front. Level reports go to the publisher's service
 * instead. Nothing is kept between calls, so a caller must report before it changes a stored
 * figure whose old value should be sent.
 */
#include "core/constants_values.h"
#include "core/player_level.h"
#include "core/saver.h"
#include "engine/engine.h"
#include "platform/services/outside_services.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/analytics/tracked_events.h"

namespace pg {
namespace {

constexpr std::array kTrackedLevels{5, 10, 15, 20};
/// No mode tells the publisher a score.
constexpr int kNoScore = 0;

// Numbers become text as well: level 7 is sent as the string "7". Swapping this helper for
// `Integer` or `Floating` would change the type under which a parameter is reported.
template <class Value>
AnalyticsParameter Text(const char* name, const Value& value) {
  return {name, fmt::format("{}", value)};
}
// The 64-bit parameter widens an int before it reaches the value, just as `Floating` widens a
// float to double.
AnalyticsParameter Integer(const char* name, std::int64_t value) { return {name, value}; }
AnalyticsParameter Floating(const char* name, double value) { return {name, value}; }

AnalyticsParameter Level() { return Text("MERGE_pl_level", StoredPlayerLevel()); }
AnalyticsParameter Day() { return Text("MERGE_days", AnalyticsHelper::GameDay()); }
AnalyticsParameter Crystals() { return Integer("MERGE_crystal", Saver::GetData(ConstantsValues::totalHardValueKey)); }
AnalyticsParameter Upgrades() {
  return Text("MERGE_FD_lvlinv", GameAnalyticsController::GetInventoryLevelsForAnalytics());
}
AnalyticsParameter Income(const char* name, IncomeSource source) {
  return Floating(name, AnalyticsHelper::TotalIncome(source));
}

void Send(std::string_view name, const AnalyticsParameters& parameters = {}) {
  OutsideServices::Get().analytics->LogEvent(name, parameters);
}

// `rest` is taken by value, so the insertion in front changes a copy and not the caller's list.
void SendForEvent(std::string_view name, std::string_view eventName, int eventCount, AnalyticsParameters rest) {
  rest.insert(rest.begin(), {Text("MERGE_Ev_Name", eventName), Text("MERGE_Ev_StartCount", eventCount)});
  Send(name, rest);
}

// Shared by the level-up and the finish, so that both carry the same three parameters. Both times
// are in minutes.
AnalyticsParameters EventProgress(int level, float eventDuration, float gameTimer) {
  return {Text("MERGE_Ev_ItemLvL", level), Floating("MERGE_Ev_timer", eventDuration),
          Floating("MERGE_Ev_game_timer", gameTimer)};
}

// The pointer leads into the shared `trackedEvents` table and is null when the active scene
// belongs to none of its events, so callers must test it.
const TrackedEvent* EventOfActiveScene() {
  const auto event = std::ranges::find(*trackedEvents, Scenes::Get().activeName(), &TrackedEvent::scene);
  return event == trackedEvents->end() ? nullptr : &*event;
}

}  // namespace

// The six incomes are only read here. `AnalyticsHelper::ClearData` sets them to 0, so it has to
// run after this report.
void GameAnalyticsController::LogLevelUp() {
  Send("MERGE_LevelUp",
       {Level(), Day(), Crystals(), Income("MERGE_coin_Offline", IncomeSource::Offline),
        Income("MERGE_coin_Tap", IncomeSource::Tap), Income("MERGE_coin_Reward", IncomeSource::LevelUpReward),
        Income("MERGE_coin_Rewind", IncomeSource::Rewind), Income("MERGE_coin_Earn", IncomeSource::Flower),
        Income("MERGE_coin_Wheel", IncomeSource::WOF)});
}

void GameAnalyticsController::LogTrackingEvent(int level) {
  // Level 10 sends "MERGE_Level_10" without parameters; level 11 sends nothing.
  if (std::ranges::count(kTrackedLevels, level) > 0) Send(fmt::format("MERGE_Level_{}", level));
}

void GameAnalyticsController::LogClickFlyingReward() { Send("MERGE_ClickFlyingReward", {Level(), Day()}); }

void GameAnalyticsController::LogOfflineWindow() { Send("MERGE_OfflineIncomeWindow", {Level(), Day()}); }

void GameAnalyticsController::LogBannerClick() { Send("MERGE_BlockADS", {Level(), Day()}); }

void GameAnalyticsController::LogInterstitialAds(int secondsSincePrevious) {
  Send("MERGE_WatchInterstitial", {Integer("MERGE_inter_time", secondsSincePrevious), Level(), Day()});
}

void GameAnalyticsController::LogWatchRewardAds(std::string_view placement) {
  Send("MERGE_WatchADS", {Level(), Day(), Text("MERGE_RewardVideo", placement)});
}

void GameAnalyticsController::LogSpendHard(std::string_view source, int price) {
  // A price of 50 is sent as a change of -50, widened to 64 bits before the sign is turned. The
  // crystal balance is the stored one, so whether it already lacks the price depends on when the
  // caller reports.
  Send("MERGE_SpendHard",
       {Level(), Day(), Text("MERGE_Hard", source), Crystals(), Integer("MERGE_crystal_change", -std::int64_t{price})});
}

void GameAnalyticsController::LogBuyIAP(std::string_view productId) {
  Send("MERGE_INP", {Text("MERGE_inp_id", productId), Level(), Day(), Crystals()});
}

void GameAnalyticsController::LogSellFlower(int flowerLevel) {
  Send("MERGE_SELL", {Text("MERGE_fl_level", flowerLevel), Level(), Day()});
}

void GameAnalyticsController::LogStartDeliveryLevel(int deliveryLevel, int completedLevels) {
  Send("MERGE_FD_START",
       {Text("MERGE_FD_lvl", deliveryLevel), Level(), Text("MERGE_FD_max_lvl", completedLevels), Upgrades(), Day()});
}

void GameAnalyticsController::LogEndDeliveryLevel(int deliveryLevel, int completedLevels, std::string_view endReason,
                                                  float levelTime) {
  // The level's own figures are given by the caller, while the upgrades are read from the store,
  // so they are those held at the end of the level.
  Send("MERGE_FD_END", {Text("MERGE_FD_lvl", deliveryLevel), Level(), Text("MERGE_FD_max_lvl", completedLevels),
                        Upgrades(), Text("MERGE_FD_end", endReason), Floating("MERGE_FD_lvltime", levelTime), Day()});
  Log(fmt::format("{} levelTime", levelTime));
}

void GameAnalyticsController::LogUpdateInventory(int completedLevels, std::string_view inventoryType) {
  Send("MERGE_FD_UPDATE",
       {Text("MERGE_FD_max_lvl", completedLevels), Upgrades(), Text("MERGE_FD_inv", inventoryType), Day()});
}

void GameAnalyticsController::StartEvent(std::string_view eventName, int eventCount, float secondsSinceOpening) {
  // This time is in seconds, while the durations in the other event reports are in minutes.
  SendForEvent("MERGE_EV_START", eventName, eventCount,
               {Floating("MERGE_Ev_time", secondsSinceOpening), Level(), Day()});
}

void GameAnalyticsController::BuyFruit(std::string_view eventName, int eventCount, int itemLevel,
                                       std::string_view buyingType, float eventDuration) {
  SendForEvent("MERGE_EV_BUY_ITEM", eventName, eventCount,
               {Text("MERGE_Ev_ItemLvL", itemLevel), Text("MERGE_Ev_BuyType", buyingType),
                Floating("MERGE_Ev_timer", eventDuration)});
}

void GameAnalyticsController::BuyBooster(std::string_view eventName, int eventCount, int topLevel,
                                         std::string_view boosterType, float eventDuration) {
  SendForEvent("MERGE_EV_BOOSTER", eventName, eventCount,
               {Text("MERGE_Ev_ItemLvL", topLevel), Text("MERGE_Ev_BoosterType", boosterType),
                Floating("MERGE_Ev_timer", eventDuration)});
}

void GameAnalyticsController::LogBooster(std::string_view boosterType) {
  const TrackedEvent* event = EventOfActiveScene();
  // Boosters used outside the event scenes are not reported.
  if (!event) return;
  // A missing top level counts as 1 and a missing start as 0 minutes. A start stored 90 seconds
  // ago gives 1.5.
  BuyBooster(event->name, Saver::GetData(event->countKey), Saver::GetData(event->topLevelKey, 1), boosterType,
             MinutesSinceStored(event->startKey));
}

void GameAnalyticsController::EventLevelUp(std::string_view eventName, int eventCount, int level, float eventDuration,
                                           float gameTimer) {
  SendForEvent("MERGE_EV_LEVELUP", eventName, eventCount, EventProgress(level, eventDuration, gameTimer));
}

void GameAnalyticsController::FinishEvent(std::string_view eventName, int eventCount, int level, float eventDuration,
                                          float gameTimer) {
  SendForEvent("MERGE_EV_FINISH", eventName, eventCount, EventProgress(level, eventDuration, gameTimer));
}

void GameAnalyticsController::SkipTimer(std::string_view eventName, int eventCount, int level, int skipPrice,
                                        float secondsLeft) {
  // The price itself is sent as the skip type, in text form: a price of 30 becomes "30".
  SendForEvent("MERGE_EV_SKIP", eventName, eventCount,
               {Text("MERGE_Ev_ItemLvL", level), Text("MERGE_Ev_SkipType", skipPrice),
                Floating("MERGE_Ev_SkipTime", secondsLeft)});
}

void GameAnalyticsController::ReportLevel(LevelReport report, int level, int attempt, std::string_view collection) {
  // Every report carries a score of 0, because the publisher's call asks for one.
  OutsideServices::Get().publisherAnalytics->ReportLevel(report, level, attempt, kNoScore, collection);
}

// These texts end up in reported data, so changing one separates new figures from those already
// gathered. An unknown kind gives an empty text.
std::string GameAnalyticsController::LogWatchingADSForFlyingRewardEvent(int rewardKind) {
  switch (rewardKind) {
    case 1: return "SpawnFlowers_sml";
    case 2: return "FlyAcceleration";
    case 3: return "Performance";
    case 4: return "Decreasing_price";
    case 5: return "SpawnFlowers_big";
    default: return "";
  }
}

std::string GameAnalyticsController::ReturnNameOfCurrentEvent() {
  const TrackedEvent* event = EventOfActiveScene();
  // The name is copied into a string of its own, so the result does not depend on the table.
  return std::string(event ? event->name : "");
}

std::string GameAnalyticsController::GetInventoryLevelsForAnalytics() {
  using namespace ConstantsValues;
  std::string text;
  // The order is part of the format, since the levels are sent without names. Stored levels 1, 0,
  // 2, 0, 0 and 3 give "1;0;2;0;0;3;", with a semicolon after the last one too.
  for (const char* key : {fieldCountLevel, rakeCooldownLevel, wateringCanCooldownLevel, sprayCooldownLevel,
                          seedsGrowthTimeLevel, seedsCooldownLevel}) {
    text += fmt::format("{};", Saver::GetData(key));
  }
  return text;
}

}  // namespace pg
