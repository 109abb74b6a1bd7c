#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/task.h"
#include "engine/scene/object.h"
#include "platform/services/analytics_service.h"

namespace pg {

/// The two app versions that need no update.
struct VersionsRemoteConfig {
  std::string version_1;
  std::string version_2;
};

/// Reports the analytics events, and fixes the player's A/B branches from the remote configuration.
class GameAnalyticsController : public Singleton<GameAnalyticsController> {
 public:
  static constexpr auto defaultFlowerBalanceBranch = "default";

  /// Asks for the app-instance identifier and, once it has come, sets the analytics service up.
  Task<std::string> DisplayAnalyticsInstanceId();
  /// Completes once the fetch has been started; `completeRemote` tells when its outcome has been handled.
  Task<> StartRemoteConfigNew();
  /// Puts a player who met the fruit event before there were branches on the fruit branch.
  void CheckFruitEventStatus();
  /// Whether this build is one of the published versions.
  bool CheckRemoteVersions() const;
  void ChangePriceBranch(std::string_view branch);

  /// Absent unless the fetch told them.
  std::optional<VersionsRemoteConfig> versionsInstance;
  /// The branches are empty until they are fixed.
  std::string eventBranch;
  std::string fieldPriceBranch;
  std::string flowerBalanceBranch;
  bool completeRemote = false;

  static inline Signal<> versionIsLoaded;
  /// The branches are known, so the cactus and then the fruit event can work out whether they are open.
  static inline Signal<> branchesFixed;
  /// The player finished the fruit event before there were branches, so the cactus event's wait begins now.
  static inline Signal<> fruitEventFinishedBeforeBranches;

  // The events. Each adds the stored player level, game day and crystal balance where its event carries them.

  static void LogLevelUp();
  /// Reports only the levels 5, 10, 15 and 20.
  static void LogTrackingEvent(int level);
  static void LogClickFlyingReward();
  static void LogOfflineWindow();
  static void LogBannerClick();
  static void LogInterstitialAds(int secondsSincePrevious);
  static void LogWatchRewardAds(std::string_view placement);
  /// `price` is positive.
  static void LogSpendHard(std::string_view source, int price);
  static void LogBuyIAP(std::string_view productId);
  static void LogSellFlower(int flowerLevel);

  static void LogStartDeliveryLevel(int deliveryLevel, int completedLevels);
  /// `endReason` is "Win", "Lose" or "Exit" followed by the stars.
  static void LogEndDeliveryLevel(int deliveryLevel, int completedLevels, std::string_view endReason, float levelTime);
  static void LogUpdateInventory(int completedLevels, std::string_view inventoryType);

  // `eventDuration` is the minutes since the first entry, `gameTimer` those of them spent in the game.
  static void StartEvent(std::string_view eventName, int eventCount, float secondsSinceOpening);
  static void BuyFruit(std::string_view eventName, int eventCount, int itemLevel, std::string_view buyingType,
                       float eventDuration);
  static void BuyBooster(std::string_view eventName, int eventCount, int topLevel, std::string_view boosterType,
                         float eventDuration);
  /// `BuyBooster` with the stored figures of the event whose scene is active; nothing in any other scene.
  static void LogBooster(std::string_view boosterType);
  static void EventLevelUp(std::string_view eventName, int eventCount, int level, float eventDuration, float gameTimer);
  static void FinishEvent(std::string_view eventName, int eventCount, int level, float eventDuration, float gameTimer);
  static void SkipTimer(std::string_view eventName, int eventCount, int level, int skipPrice, float secondsLeft);

  /// Goes to the publisher's analytics. `collection` is "Flower", "Delivery" or an event's name.
  static void ReportLevel(LevelReport report, int level, int attempt, std::string_view collection);

  /// The placement text of a balloon reward.
  static std::string LogWatchingADSForFlyingRewardEvent(int rewardKind);
  /// Empty outside the event scenes.
  static std::string ReturnNameOfCurrentEvent();
  static std::string GetInventoryLevelsForAnalytics();

 protected:
  void OnStart() override;

 private:
  void HandleFetch(Completion completion);
  void FixBranches(bool fetched);
};

}  // namespace pg
