/*
 * Buys through the purchase manager, the shop's buttons and the market, then checks what reaches
 * the windows, the journal and the saved data. Gardens and event boards are set up before the
 * session starts. Several tests look at the stored keys or the saved garden rather than at the
 * scene, because a purchase has to last beyond the place where it was made.
 */
#include <gmock/gmock.h>

#include "core/main_mode_save_load.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "events/economy/currency_controller.h"
#include "garden/board/slot_groups.h"
#include "garden/income/soft_currency.h"
#include "garden/market/market_window.h"
#include "pacing/event_bot.h"
#include "playtest/event_setup.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"
#include "shop/purchase/purchase_manager.h"
#include "shop/vip/vip_membership_system.h"

namespace pg {
namespace {

using namespace CommonEventLogic;
using testing::HasSubstr;
using testing::Not;

class PurchaseTest : public testing::Test {
 protected:
  void EnterEvent(EventKind kind) {
    // Garden and event board are stored first, so the start finds both, and only then does the bot
    // walk into the event.
    SetUpGarden(session, {.level = 10, .pots = {10}});
    SetUpEventBoard(session, RulesOf(kind), {1}, {3});
    session.Start();
    EventBot(session, kind).Enter();
  }

  static std::string Analytics() {
    // The journal is written in the background, and reading earlier could miss the last line. A
    // journal not yet created counts as empty.
    Platform::Get().WaitForWriters();
    return Platform::Get().dataFolder().Read("analytics.jsonl").value_or("");
  }

  Session session;
};

TEST_F(PurchaseTest, OnlyAKnownProductIsReportedAsAPurchase) {
  session.Start();
  const LogCapture log;
  // Same letters as the known product below but in capitals: ids are compared exactly.
  PurchaseManager::instance->ProcessPurchase("Small_Hard_Pack");
  session.Wait(2);
  EXPECT_EQ(log.Count("ProcessPurchase: FAIL. Unrecognized product: 'Small_Hard_Pack'"), 1);
  EXPECT_FALSE(session.Find("SuccessPurchaseWindow"));
  EXPECT_THAT(Analytics(), Not(HasSubstr("MERGE_INP")));

  PurchaseManager::instance->ProcessPurchase("small_hard_pack");
  session.Wait(2);
  EXPECT_THAT(Analytics(), HasSubstr("MERGE_INP"));
}

TEST_F(PurchaseTest, AnExtraSlotFixesThePriceBranchOfItsId) {
  SetUpGarden(session, {.level = 45});
  session.Start();
  for (const ExtraSlotIds& set : {flowerbedABTestIDs, flowerbedIDs, flowerpotABTestIDs, flowerpotIDs}) {
    // The four sets run in one session, so the branch must be replaced by each purchase whose set
    // belongs to another.
    PurchaseManager::instance->ProcessPurchase(set.All().back());
    EXPECT_EQ(Saver::GetString("fieldPrice"), set.branch);
  }
  const FlowerStorageSaver board = *SaveLoadManager::LoadFlowerStorageData();
  EXPECT_TRUE(board.flowerbedsOpened[15] && board.flowerbedsOpened[16] && board.flowerPotsOpened[7]);
}

TEST_F(PurchaseTest, AVipMembersPotsStayFastOnLaterVisits) {
  const auto rate = [this] {
    session.Wait(0.1);
    return FlowerPotsController::instance->CountTotalSoftIncomePerSecond();
  };
  SetUpGarden(session, {.level = 10, .pots = {10}});
  session.Start();
  const double usual = rate();
  VipMembershipSystem::instance->BuyVIPMembership();
  // The restart shows that the faster income comes from what was stored and not from the running
  // scene.
  session.Restart();
  EXPECT_NEAR(rate(), 2 * usual, usual / 100);
}

TEST_F(PurchaseTest, TheBackKeyClosesTheOlderOfTwoSuccessWindowsFirst) {
  SetUpGarden(session, {.level = 10});
  session.Start();
  PurchaseManager::instance->ProcessPurchase("small_hard_pack");
  PurchaseManager::instance->ProcessPurchase("huge_hard_pack");
  // The first pack's window shows 30 and the second's 960, so the older one closes first. Both
  // have been paid out in the end: 30 + 960 = 990.
  Play(session, R"(
    expect text SuccessPurchaseWindow/descriptionText 30
    back
    expect text SuccessPurchaseWindow/descriptionText 960
    back
    expect no successPurchaseParent
    wait 2
    expect key totalHardValue 990)");
}

TEST_F(PurchaseTest, OffersBoughtInAnEventReachTheSavedGarden) {
  EnterEvent(EventKind::Fruit);
  const double coins = Saver::GetDouble("totalSoftValue");
  Play(session, "tap shopBtn\nwait 1\ntap bestOffer/buyBtn\ninclude shop/confirm.inc\ntap secondOffer/buyBtn");

  const double halfHour = MainModeSaveLoad::instance->CountFlowerRewindForOffer(30);
  EXPECT_GT(halfHour, 0);
  // The offer pays exactly thirty minutes of garden income on top of what was stored on entering
  // the event.
  EXPECT_EQ(Saver::GetDouble("totalSoftValue"), coins + halfHour);
  // The save and its backup must both hold the new slots, and bed 15 stays closed because neither
  // offer includes it.
  for (const auto& board : {SaveLoadManager::LoadFlowerStorageData(), SaveLoadManager::LoadBackUp()}) {
    EXPECT_TRUE(board->flowerbedsOpened[13] && board->flowerbedsOpened[14] && board->flowerPotsOpened[8]);
    EXPECT_FALSE(board->flowerbedsOpened[15]);
  }
}

TEST_F(PurchaseTest, EachEventSellsHoursOfItsOwnIncome) {
  // Indexed by the number of the event kind, so the order must follow that of EventKind.
  const char* sumKeys[] = {"lastFruitRewindSum", "lastCactusRewindSum", "lastMushroomRewindSumKey",
                           "lastVegetableRewindSum"};
  for (const EventKind kind : kEventCycle) {
    SCOPED_TRACE(RulesOf(kind).name);
    EnterEvent(kind);
    const auto& currency = *FindInScene<CurrencyController>();
    Play(session, "tap rewindBtn\nwait 1");
    for (const auto& [button, hours] : {std::pair{"smallPack/buyRewindBtn", 1}, {"bigPack/buyRewindBtn", 3}}) {
      // Worked out before the tap: income per second times 3600 for each hour, so the big pack
      // pays three times the small one.
      const double sum = currency.incomePerSecond() * 3600 * hours;
      const double before = currency.ReturnTotalCurrencyValue();
      session.Tap(button);
      // Whatever its name says, the key holds the number of the current event, for all four kinds.
      EXPECT_EQ(Saver::GetData("isCactusPurchase"), static_cast<int>(kind));
      EXPECT_DOUBLE_EQ(Saver::GetDouble(sumKeys[static_cast<int>(kind)]), sum);
      // The pot may have paid meanwhile.
      EXPECT_NEAR(currency.ReturnTotalCurrencyValue() - before, sum, sum / 100);
      Play(session, "include shop/confirm.inc");
    }
    // The next turn sets up its garden and board with no game running.
    session.Quit();
  }
}

TEST_F(PurchaseTest, AnOfferPopsUpOnceWhenEnoughPurchasesHaveEmptiedThePurse) {
  // Empties the purse and fills it with exactly the price, or ten times the price when coins
  // should be left, then buys and tells whether the offer is open.
  const auto buy = [&](int level, bool leavesCoins) {
    SoftCurrency& coins = *SoftCurrency::instance;
    coins.SpendSoftCurrency(coins.TotalSoftCurrencyValue());
    coins.SetTotalSoftCurrencyValue(MarketWindow::instance->CountCurrentPrice(level) * (leavesCoins ? 10 : 1));
    MarketWindow::instance->BuyWithCoins(level);
    return session.Find("bestOfferWindow") != nullptr;
  };
  SetUpGarden(session, {.level = 24, .beds = std::vector(13, 0)});
  session.Start();
  EXPECT_FALSE(buy(18, false));
  for (int purchase = 1; purchase <= 4; ++purchase) EXPECT_FALSE(buy(19, false));
  // Coins are left over, so nothing pops up. The next purchase is the fifth of level 19 to empty
  // the purse, and it brings the offer.
  EXPECT_FALSE(buy(19, true));
  EXPECT_TRUE(buy(19, false));
  session.Back();
  // As many purchases again must not bring the offer back, and the stored count stays at zero.
  for (int purchase = 1; purchase <= 5; ++purchase) EXPECT_FALSE(buy(19, false));
  EXPECT_EQ(Saver::GetData("countOfBuyingFlowersForOffer"), 0);
}

}  // namespace
}  // namespace pg
