/*
 * Plays whole sessions through scripts of taps and reads the settings window as the player would.
 * The tests cover language names, the buttons that need the network, signing in and out, and the
 * profile's figures for income and resets.
 */
#include <gmock/gmock.h>

#include "core/saver.h"
#include "core/tables/stats_game_data.h"
#include "core/text/big_sum_formatter.h"
#include "frame/kit/kit.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"

namespace pg {

namespace {

class SettingsTest : public testing::Test {
 protected:
  void StartAt(int level) {
    // Quitting first lets the garden be set up while no game is running, and lets one test start
    // several times.
    session.Quit();
    SetUpGarden(session, {.level = level});
    session.Start();
  }

  void OpenAndTap(const std::string& target) { Play(session, "tap settingsBtn\nwait 1\ntap " + target); }

  Session session;
};

TEST(LanguagePicker, OnATurkishDeviceEveryLanguageIsNamedInCapitalsOfItsOwn) {
  // Turkish casing would turn the i of Italiano and Indonesia into İ; the names must keep a plain
  // I.
  Session session({.platform = {.culture = "tr-TR"}});
  SetUpGarden(session, {.level = 3});
  session.Start();
  Play(session, "tap settingsBtn\nuntil languageBtn\ntap languageBtn\nuntil tappable English");
  const std::pair<const char*, const char*> names[] = {{"English", "ENGLISH"},
                                                       {"French", "FRANÇAIS"},
                                                       {"Italian", "ITALIANO"},
                                                       {"Spanish", "ESPAÑOL"},
                                                       {"Indonesian", "BAHASA INDONESIA"},
                                                       {"Turkish", "TÜRKÇE"},
                                                       {"Russian", "РУССКИЙ"},
                                                       {"German", "DEUTS\u0421H"}};
  for (const auto& [language, name] : names) EXPECT_EQ(session.TextOf(std::string(language) + "/name"), name);
  Play(session, "tap Indonesian\nexpect text currentLanguageName \"BAHASA INDONESIA\"");
}

TEST_F(SettingsTest, RatingAndFeedbackNeedTheNetwork) {
  StartAt(3);
  Play(session, "network off");
  for (const char* button : {"rateUsBtn", "supportBtn", "signInBtn"}) {
    OpenAndTap(button);
    // The notice takes the place of the settings, and the back press closes it so that the next
    // round can reach the settings button.
    Play(session, "expect no SettingsWindow\nexpect NoInternetConnectionWindow\nback");
  }
  // The key begins with a space and has to be spelled exactly so. A rating that failed for want of
  // a network must not be stored as given.
  EXPECT_FALSE(Saver::HasKey(" reteGameKey"));

  Play(session, "network on");
  OpenAndTap("rateUsBtn");
  OpenAndTap("supportBtn");
  EXPECT_TRUE(Saver::HasKey(" reteGameKey"));
  EXPECT_THAT(
      session.openedLinks(),
      testing::ElementsAre(testing::HasSubstr("/store/apps/details?id="),
                           testing::MatchesRegex(R"(mailto:.+\?subject=Petalgrove Feedback v\.[0-9.]+&body=)")));
}

TEST_F(SettingsTest, TheSignInButtonSignsOutAndIn) {
  StartAt(2);
  // The garden starts signed in; each tap flips the state, so the third round offers what the
  // first did.
  for (const char* offered : {"Sign out", "Sign in", "Sign out"}) {
    Play(session, "wait 1\ntap settingsBtn\nwait 1");
    EXPECT_EQ(session.TextOf("signInBtn"), offered);
    session.Tap("signInBtn");
  }
}

TEST_F(SettingsTest, TheProfileShowsThisLevelAndTheNext) {
  StartAt(119);
  OpenAndTap("profileTab");
  const FlowerStatsHolder& stats = StatsGameData::instance->CurrentFlowerStats();
  // Levels count from 1 and the tables from 0: level 119 reads index 118, and the next level, 120,
  // reads index 119.
  EXPECT_EQ(session.TextOf("offlineEarningPerSec"),
            BigSumFormatter::FormatEveryThirdPower(stats.offlineIncomePerSec[118]) + " per second");
  EXPECT_EQ(session.TextOf("nextLevelOfflineMaxEarning"),
            "Level 120: " + BigSumFormatter::FormatEveryThirdPower(stats.maxOfflineIncome[119]) + " at most");
  // Below level 120 the reset panel is inactive. The count of 2 is stored for the restarts that
  // follow.
  Play(session, "expect defaultResetPanel\nexpect no activeResetPanel\nset resetCountValue int 2");

  for (const int level : {120, 160}) {
    StartAt(level);
    OpenAndTap("profileTab");
    // Two resets give 20%, and a third would give 30%. No income for a next level is shown at 120,
    // nor at 160.
    Play(session, R"(
      expect no nextLevelOfflineIncome
      expect text currentResetIncomeBonusText +20%
      expect text futureResetIncomeBonusText "Next new garden: +30%")");
  }
}

}  // namespace

}  // namespace pg
