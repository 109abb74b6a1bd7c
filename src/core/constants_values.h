/*
 * Gathers the texts by which the modes name their stored values, record files, sounds and quests,
 * along with a few shared colours and the support address. Nothing runs here: the constants are
 * fixed at compile time. The note behind a stored key gives its type, on which its readers and
 * writers must agree, because the text carries none. A flag is true when its key is present.
 * Constants and texts often differ, so search for both when you trace a key.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"
#include "platform/build_settings.h"

/// The names that the modes share. Keys and file names are stored data: correcting one, even an odd spelling or a
/// leading blank, loses the player's progress.
namespace pg::ConstantsValues {

// Balances, level, reset and purchases of the main mode
inline constexpr auto noAdsKey = "noAds";                                                          // int
// The cloud window shows this as the coins. It is read with Saver::GetDouble, while the reset
// count is read with GetData, which serves ints: the accessor has to follow the type noted behind
// the key.
inline constexpr auto totalSoftValueKey = "totalSoftValue";                                        // double
// This balance and the next are ints, which end at 2147483647. The soft balance above is a double
// and can grow far beyond that.
inline constexpr auto totalHardValueKey = "totalHardValue";                                        // int
inline constexpr auto totalDollarValueKey = "totalDollarValue";                                    // int
inline constexpr auto highestFlowerLevelKey = "highestFlowerLevel";                                // int
inline constexpr auto badgesCountKey = "bagesCount";                                               // int
inline constexpr auto bestOfferBoughtKey = "bestOffer";                                            // flag
// A count kept as a double: steps of one stay exact up to 9007199254740992, which is 2 to the
// power of 53.
inline constexpr auto clickOnFlowerTotalCountKey = "clickOnFlowerCount";                           // double
// The cloud window turns this into a bonus of 10 percent for each reset, so a stored 4 reads as
// +40%.
inline constexpr auto resetCountValueKey = "resetCountValue";                                      // int
inline constexpr auto isShownResetWindowAfterFirstMergeKey = "isShownResetWindowAfterFirstMerge";  // flag

// Timers and dates of the main mode
inline constexpr auto lastDailyQuestDateKey = "lastDailyQuestDate";            // day
// Saver::GetOfflineIncomeData and its setter serve other date keys too, whatever their name
// suggests. For a key that was never stored the getter returns nothing; a cloud share that lists
// it records the smallest date instead, and a restore turns that back into a missing key.
inline constexpr auto offlineIncomeKey = "offlineIncome";                      // instant
// The shared helpers for the cloud record copy flags, ints and dates. A float such as this one, or
// a double, needs code of its own in any share that is to carry it.
inline constexpr auto decreasePriceExtraTimerKey = "decreasePriceExtraTimer";  // float
inline constexpr auto extraAccelerationTimeKey = "extraAccelerationTime";      // float
inline constexpr auto extraPerformanceTimeKey = "extraPerformanceTime";        // float
inline constexpr auto lastFreeSpinKey = "lastFreeSpin";                        // instant
// This key and the next two form a set of an int and two floats. The event sections repeat the
// set, twice for each event: once for plain boosting and once with forcedTap in the names. A
// change to the meaning of one set should be checked against the others.
inline constexpr auto countOfBoostingKey = "countOfBoosting";                  // int
inline constexpr auto boosterTimeKey = "boosterTime";                          // float
inline constexpr auto timeForAnimKey = "timeForAnim";                          // float
inline constexpr auto DaysInGameInRowKey = "DaysInGameInRow";                  // int
// This date and the next belong to the main mode and are not in eventExitDateKeys, so code that
// walks through that table does not touch them.
inline constexpr auto softExitDateKey = "softExitDate";                        // instant
inline constexpr auto boxExitDateKey = "boxExitDate";                          // instant
/// The seconds, level and streak day of each absence not taken yet, all parted by blanks.
inline constexpr auto untakenOfflineIncomeKey = "untakenOfflineIncome";  // text

// Tutorial and prompt flags of the main mode
inline constexpr auto mergeTutKey = "mergeTutotial";                        // flag
// The ending Tutotial runs through the stored texts from mergeTutotial to tryAccelerationTutotial
// and claimQuestsTutotial. A lookup with the usual spelling finds no key, and the tutorial then
// counts as not yet learnt.
inline constexpr auto earnTutKey = "earnTutotial";                          // flag
inline constexpr auto buyFlowerTutKey = "buyFlowerTutotial";                // flag
inline constexpr auto openBoxesTutKey = "openBoxesTutotial";                // flag
inline constexpr auto spinWOFTutKey = "spinWOFTutotial";                    // flag
inline constexpr auto openRewindTutKey = "openRewindTutotial";              // flag
inline constexpr auto tryRewindTutKey = "tryRewindTutotial";                // flag
inline constexpr auto openAccelerationTutKey = "openAccelerationTutotial";  // flag
inline constexpr auto tryAccelerationTutKey = "tryAccelerationTutotial";    // flag
inline constexpr auto claimQuestsTutKey = "claimQuestsTutotial";            // flag
inline constexpr auto clickIncomeTutKey = "clickIncomeTut";                 // flag
// The text has 12 characters with its leading blank. Trimmed to 11, as a tidying script might do,
// it names another key, and the flag reads as absent.
inline constexpr auto isRatedKey = " reteGameKey";                          // flag

// Offers and shop
inline constexpr auto countOfBuyingFlowersForOfferKey = "countOfBuyingFlowersForOffer";  // int
// One flag for each of the levels 24, 36, 53, 68, 82, 101 and 110. Only this text ends in Key, so
// the seven cannot be made from one pattern: for 24 the pattern of the others gives
// showBestOfferOn24Lvl, which is not the stored key.
inline constexpr auto showBestOfferOn24LvlKey = "showBestOfferOn24LvlKey";               // flag
inline constexpr auto showBestOfferOn36LvlKey = "showBestOfferOn36Lvl";                  // flag
inline constexpr auto showBestOfferOn53LvlKey = "showBestOfferOn53Lvl";                  // flag
inline constexpr auto showBestOfferOn68LvlKey = "showBestOfferOn68Lvl";                  // flag
inline constexpr auto showBestOfferOn82LvlKey = "showBestOfferOn82Lvl";                  // flag
inline constexpr auto showBestOfferOn101LvlKey = "showBestOfferOn101Lvl";                // flag
inline constexpr auto showBestOfferOn110LvlKey = "showBestOfferOn110Lvl";                // flag
inline constexpr auto countOfBoughtOfferKey = "countOfBoughtOffer";                      // int
inline constexpr auto lastOfferRewindSumKey = "lastOfferRewindSum";                      // double
// An int in spite of the "is" in its text, so the number has to be read; the presence of the key
// tells only that something was stored. The text names the cactus, the constant any event.
inline constexpr auto eventPurchase = "isCactusPurchase";                                // int

// Analytics counters
inline constexpr auto gameDayKey = "gameDay";                                  // int
inline constexpr auto lastDameDateKey = "lastDameDate";                        // day
// Six totals begin here, one for each source of income. They are doubles despite the word Count,
// so the accessor for ints does not fit them.
inline constexpr auto totalCountOfflineIncomeKey = "totalCountOfflineIncome";  // double
inline constexpr auto totalCountTapIncomeKey = "totalCountTapIncome";          // double
inline constexpr auto totalCountLevelUpRewardKey = "totalCountLevelUpReward";  // double
inline constexpr auto totalCountRewindIncomeKey = "totalCountRewindIncome";    // double
inline constexpr auto totalCountFlowerIncomeKey = "totalCountFlowerIncome";    // double
inline constexpr auto totalCountWOFIncomeKey = "totalCountWOFIncome";          // double
// Each of the four events has a pair here, an instant and a float total. The instant comes first
// except for the cactus, so read the note behind the line before copying it for another event.
inline constexpr auto fruitTimeInGameKey = "fruitTimeInGame";                  // instant
inline constexpr auto totalFruitGameTimeKey = "totalFruitGameTime";            // float
inline constexpr auto totalCactusGameTimeKey = "totalCactusGameTime";          // float
inline constexpr auto cactusTimeInGameKey = "cactusTimeInGame";                // instant
inline constexpr auto mushroomTimeInGameKey = "mushroomTimeInGame";            // instant
inline constexpr auto totalMushroomGameTimeKey = "totalMushroomGameTime";      // float
inline constexpr auto vegetableTimeInGameKey = "vegetableTimeInGame";          // instant
inline constexpr auto totalVegetableGameTimeKey = "totalVegetableGameTime";    // float

// Version and A/B branches
inline constexpr auto versionKey = "gameVersion";          // text
inline constexpr auto firstEventKey = "firstEvent";        // text
inline constexpr auto fieldPriceKey = "fieldPrice";        // text
inline constexpr auto flowerBalanceKey = "flowerBalance";  // text

// Delivery mode
inline constexpr auto fieldCountLevel = "fieldCount";                        // int
// The constant ends in Level but the text does not, as with the others of this group: the store
// knows this int as rakeCooldown.
inline constexpr auto rakeCooldownLevel = "rakeCooldown";                    // int
inline constexpr auto wateringCanCooldownLevel = "wateringCanCooldown";      // int
inline constexpr auto sprayCooldownLevel = "sprayCooldown";                  // int
inline constexpr auto seedsCooldownLevel = "seedsCooldown";                  // int
inline constexpr auto seedsGrowthTimeLevel = "seedsGrowthTime";              // int
inline constexpr auto firstDeliveryTutKey = "firstDeliveryTut";              // flag
inline constexpr auto inventoryDeliveryTutKey = "inventoryDeliveryTut";      // flag
inline constexpr auto paintDeliveryTutKey = "paintDeliveryTut";              // flag
inline constexpr auto wateringCanDeliveryTutKey = "wateringCanDeliveryTut";  // flag
inline constexpr auto rakeDeliveryTutKey = "rakeDeliveryTut";                // flag
inline constexpr auto sprayDeliveryTutKey = "sprayDeliveryTut";              // flag

// Fruit event
inline constexpr auto totalNutValueKey = "totalNutValue";                          // double
inline constexpr auto biggestFruitKey = "biggestFruit";                            // int
inline constexpr auto lastBuyFruitByAdsTimeKey = "lastBuyFruitByAdsTime";          // instant
inline constexpr auto fruitCountOfBoostingKey = "fruitCountOfBoosting";            // int
inline constexpr auto fruitBoosterTimeKey = "fruitBoosterTime";                    // float
inline constexpr auto fruitTimeForAnimKey = "fruitTimeForAnim";                    // float
// These three keys of the fruit event have no event name in front, while the other events put
// theirs before ForcedTap. A text built from "fruit" would miss them.
inline constexpr auto forcedTapCountOfBoostingKey = "forcedTapCountOfBoosting";    // int
inline constexpr auto forcedTapBoosterTimeKey = "forcedTapBoosterTime";            // float
inline constexpr auto forcedTapTimeForAnimKey = "forcedTapTimeForAnim";            // float
// The fruit and cactus events have such a key, the mushroom and vegetable events do not. It holds
// an instant, though the text speaks of a day.
inline constexpr auto firstOpenGameDayForFruitsKey = "firstOpenGameDayForFruits";  // instant
inline constexpr auto startPlayingFruitsKey = "startPlayingFruits";                // instant
inline constexpr auto finishFruitEventDateKey = "finishFruitEventDate";            // instant
inline constexpr auto lastFruitRewindSumKey = "lastFruitRewindSum";                // double
inline constexpr auto fruitEventCountKey = "fruitEventCount";                      // int
inline constexpr auto fruitTutCompletedKey = "fruitTutCompleted";                  // flag
// Named after the event's balance, nuts, and not after the event; pepperExitDate and
// carrotExitDate follow the same habit. Code that needs all four should go through
// eventExitDateKeys instead of building the texts from event names.
inline constexpr auto nutExitDateKey = "nutExitDate";                              // instant
inline constexpr auto startFruitTimerKey = "startFruitTimer";                      // instant
inline constexpr auto showOpenFruitEventWindowKey = "showOpenFruitEventWindow";    // flag
inline constexpr auto fruitDaySkipKey = "fruitDaySkip";                            // int

// Cactus event
inline constexpr auto totalPepperValueKey = "totalPepperValue";                              // double
inline constexpr auto cactusTutCompletedKey = "cactusTutCompleted";                          // flag
inline constexpr auto biggestCactusKey = "biggestCactus";                                    // int
inline constexpr auto cactusCountOfBoostingKey = "cactusCountOfBoosting";                    // int
inline constexpr auto cactusBoosterTimeKey = "cactusBoosterTime";                            // float
inline constexpr auto cactusTimeForAnimKey = "cactusTimeForAnim";                            // float
inline constexpr auto cactusForcedTapCountOfBoostingKey = "cactusForcedTapCountOfBoosting";  // int
inline constexpr auto cactusForcedTapBoosterTimeKey = "cactusForcedTapBoosterTime";          // float
inline constexpr auto cactusForcedTapTimeForAnimKey = "cactusForcedTapTimeForAnim";          // float
inline constexpr auto lastBuyCactusByAdsTimeKey = "lastBuyCactusByAdsTime";                  // instant
inline constexpr auto lastCactusRewindSumKey = "lastCactusRewindSum";                        // double
inline constexpr auto startPlayingCactusKey = "startPlayingCactus";                          // instant
inline constexpr auto finishCactusEventDateKey = "finishCactusEventDate";                    // instant
inline constexpr auto cactusEventCountKey = "cactusEventCount";                              // int
inline constexpr auto startCactusTimerKey = "startCactusTimer";                              // instant
inline constexpr auto firstOpenGameDayForCactusKey = "firstOpenGameDayForCactus";            // instant
inline constexpr auto pepperExitDateKey = "pepperExitDate";                                  // instant
inline constexpr auto showOpenCactusEventWindowKey = "showOpenCactusEventWindow";            // flag
// The cactus, mushroom and vegetable events each have this int and the fruit event has none, so
// code shared by all four has to allow for its absence.
inline constexpr auto cactusAdsValueKey = "cactusAdsValue";                                  // int
inline constexpr auto cactusDaySkipKey = "cactusDaySkip";                                    // int

// Mushroom event
inline constexpr auto lastBuyMushroomByAdsTimeKey = "lastBuyMushroomByAdsTime";                  // instant
// Balance and plant share a word in this event: this double is the amount owned, and
// biggestMushroom below is an int. The other events name the balance apart, as nuts, peppers or
// carrots.
inline constexpr auto totalMushroomValueKey = "totalMushroomValue";                              // double
inline constexpr auto mushroomTutCompletedKey = "mushroomTutCompleted";                          // flag
inline constexpr auto finishMushroomEventDateKey = "finishMushroomEventDate";                    // instant
inline constexpr auto biggestMushroomKey = "biggestMushroom";                                    // int
inline constexpr auto mushroomCountOfBoostingKey = "mushroomCountOfBoosting";                    // int
inline constexpr auto mushroomBoosterTimeKey = "mushroomBoosterTime";                            // float
inline constexpr auto mushroomTimeForAnimKey = "mushroomTimeForAnim";                            // float
inline constexpr auto mushroomForcedTapCountOfBoostingKey = "mushroomForcedTapCountOfBoosting";  // int
inline constexpr auto mushroomForcedTapBoosterTimeKey = "mushroomForcedTapBoosterTime";          // float
inline constexpr auto mushroomForcedTapTimeForAnimKey = "mushroomForcedTapTimeForAnim";          // float
inline constexpr auto startPlayingMushroomKey = "startPlayingMushroom";                          // instant
inline constexpr auto mushroomExitDateKey = "mushroomExitDate";                                  // instant
// The text keeps the ending Key, which its fruit, cactus and vegetable counterparts drop.
// Shortening it to match them would leave the stored sum behind under the old text.
inline constexpr auto lastMushroomRewindSumKey = "lastMushroomRewindSumKey";                     // double
inline constexpr auto mushroomAdsValueKey = "mushroomAdsValue";                                  // int
inline constexpr auto startMushroomTimerKey = "startMushroomTimer";                              // instant
inline constexpr auto mushroomEventCountKey = "mushroomEventCount";                              // int
inline constexpr auto showOpenMushroomEventWindowKey = "showOpenMushroomEventWindow";            // flag
inline constexpr auto mushroomDaySkipKey = "mushroomDaySkip";                                    // int

// Vegetable event
inline constexpr auto biggestVegetableKey = " biggestVegetable";                                   // int
inline constexpr auto vegetableTutCompletedKey = "vegetableTutCompleted";                          // flag
inline constexpr auto totalCarrotValueKey = "totalCarrotValue";                                    // double
inline constexpr auto finishVegetableEventDateKey = "finishVegetableEventDate";                    // instant
inline constexpr auto lastBuyVegetableByAdsTimeKey = "lastBuyVegetableByAdsTime";                  // instant
inline constexpr auto vegetableAdsValueKey = "vegetableAdsValue";                                  // int
inline constexpr auto carrotExitDateKey = "carrotExitDate";                                        // instant
inline constexpr auto startPlayingVegetableKey = "startPlayingVegetable";                          // instant
inline constexpr auto lastVegetableRewindSumKey = "lastVegetableRewindSum";                        // double
inline constexpr auto startVegetableTimerKey = "startVegetableTimer";                              // instant
inline constexpr auto vegetableEventCountKey = "vegetableEventCount";                              // int
inline constexpr auto showOpenVegetableEventWindowKey = "showOpenVegetableEventWindow";            // flag
inline constexpr auto vegetableDaySkipKey = "vegetableDaySkip";                                    // int
inline constexpr auto vegetableCountOfBoostingKey = "vegetableCountOfBoosting";                    // int
inline constexpr auto vegetableBoosterTimeKey = "vegetableBoosterTime";                            // float
inline constexpr auto vegetableTimeForAnimKey = "vegetableTimeForAnim";                            // float
inline constexpr auto vegetableForcedTapCountOfBoostingKey = "vegetableForcedTapCountOfBoosting";  // int
inline constexpr auto vegetableForcedTapBoosterTimeKey = "vegetableForcedTapBoosterTime";          // float
inline constexpr auto vegetableForcedTapTimeForAnimKey = "vegetableForcedTapTimeForAnim";          // float

/// The start of each event's pot income while the player is elsewhere, in the order in which the events follow each
/// other. The events' rules, the start after a kill and a restore's clearing read this one table, so that no event's
/// pending income is known to one of them and missed by another.
inline constexpr std::array<std::string_view, 4> eventExitDateKeys{nutExitDateKey, pepperExitDateKey,
                                                                   mushroomExitDateKey, carrotExitDateKey};

// Record files and their backups
inline constexpr auto flowerStorageSaveFileName = "flwst.sv";
inline constexpr auto backupStorageFileName = ".bfn";
inline constexpr auto flowerPriceSaveFileName = "flwprc.sv";
inline constexpr auto backupFlowerPriceFileName = ".flpbn";
inline constexpr auto flowerQueueSaveFileName = "flwque.sv";
inline constexpr auto backupFlowerQueueFileName = ".fqbn";
inline constexpr auto achievementFileName = "chvmntn.sv";
inline constexpr auto backupAchievementsFileName = ".achbn";
// One letter apart from achievementFileName: chvmnt.sv here, chvmntn.sv there. They are two
// different files, and both constants have the same type, so the compiler does not notice a
// mix-up.
inline constexpr auto achievementFileNameOld = "chvmnt.sv";
inline constexpr auto dailyQuestFileName = "dlqst.sv";
inline constexpr auto rewardSpinListFileName = "rwdspn.sv";
inline constexpr auto deliveryProgressFileName = "dlvprg.sv";
inline constexpr auto backupDeliveryModeFileName = ".dlvmbn";
// The progress names of the events are called keys but stand among the files. This one alone of
// the four lacks the ending .sv, so a search for records by that ending would pass it over.
inline constexpr auto fruitProgressKey = "frtprgs";
inline constexpr auto backupFruitFileName = ".frbn";
inline constexpr auto cactusProgressKey = "cctprgrs.sv";
inline constexpr auto backupCactusFileName = ".ccbn";
inline constexpr auto mushroomProgressKey = "mshrm.sv";
inline constexpr auto backupMushroomFileName = ".mshrm";
inline constexpr auto vegetableProgressKey = "vgtb.sv";
inline constexpr auto backupVegetableFileName = ".vgtbl";

// Sounds
inline constexpr auto musicKey = "Music";
// The texts of the sounds do not follow from the constants by a rule: coinsFlySound is coins_fly
// but dollarFlySound is dollar_flies, and starAppears is stars_appears. Copy the exact text when
// you add or look up one.
inline constexpr auto deliveryMusic = "delivery_music";
inline constexpr auto offlineProfitSound = "offline_profit";
inline constexpr auto coinsFlySound = "coins_fly";
inline constexpr auto flowerNewSound = "flower_new";
inline constexpr auto openBoxSound = "flower_box_open";
inline constexpr auto mergeSound = "flower_merge";
inline constexpr auto flowerPutSound = "flower_put";
inline constexpr auto flowerTakeSound = "flower_take";
inline constexpr auto deleteWindowSound = "delete_window";
inline constexpr auto deleteFlowerSound = "delete_flower";
inline constexpr auto levelUpSound = "level_up";
inline constexpr auto balloonSound = "balloon";
inline constexpr auto wheelOfFortuneSound = "wheel";
inline constexpr auto claimRewardSound = "claim_reward";
inline constexpr auto buttonClickSound = "button_click";
inline constexpr auto buySound = "buy";
inline constexpr auto crystalFlySound = "crystal_fly";
inline constexpr auto coinDropSound = "coin_drop";
inline constexpr auto customerAppears = "customer_appears";
inline constexpr auto plantFlower = "flower_plant";
inline constexpr auto growFlower = "flower_grows";
inline constexpr auto paintPot = "paint_pot";
inline constexpr auto putFlowerOnTable = "flower_put_on_table";
inline constexpr auto starAppears = "stars_appears";
inline constexpr auto failWindow = "fail_window";
inline constexpr auto wrongStep = "wrong_step";
inline constexpr auto dollarFlySound = "dollar_flies";
inline constexpr auto buyInventorySound = "buy_inventory";
inline constexpr auto rakeSound = "rake";
inline constexpr auto wateringCanSound = "watering_can";
inline constexpr auto weedAppears = "weed_appears";
inline constexpr auto spraySound = "spray";
inline constexpr auto bugsAppears = "bugs_appears";
inline constexpr auto bugsDie = "bugs_die";
inline constexpr auto putPotSound = "put_pot";

// Daily quests
inline constexpr auto dailyQuestMerge = "merge";
// The same text as wheelOfFortuneSound, for another purpose, so a replacement by text would change
// both. The constants are plain character pointers: comparing two of them with == compares
// addresses, and a std::string_view is needed to compare the words.
inline constexpr auto dailyQuestWheel = "wheel";
inline constexpr auto dailyQuestFlyingReward = "flying_reward";
inline constexpr auto dailyQuestEarnMoney = "earn_money";
inline constexpr auto dailyQuestClickOnFlower = "click_flower";

// The texts of menu tabs and of claim buttons
inline constexpr Color notActiveColor = Color::Hex(0xFCDD6A);
inline constexpr Color activeColor = Color::Hex(0xC76400);
// Both text colours are white and differ only in the last component, 0.6 here against 1 for
// activeText.
inline constexpr Color disableText{1, 1, 1, 0.6f};
inline constexpr Color activeText{1, 1, 1, 1};

// An alias for the value in the build settings, so a change of address is made there and reaches
// the users of this name when they are rebuilt.
inline constexpr auto emailSupport = BuildSettings::kSupportEmail;

}  // namespace pg::ConstantsValues
