/*
 * Checks how numbers and moments are kept as text and read back after the device's culture, time
 * zone or clock has changed. A restart switches the culture while stored values stay, so a case
 * can write under one culture and read under another. Text that cannot be understood counts as
 * missing for numbers and moments, but as today for a day. Some getters also write: reading a day
 * or a past date can replace the stored text, so the order of calls matters.
 */
#include "core/saver.h"

#include <limits>

#include "platform/test_platform.h"

namespace pg {
namespace {

using SaverTest = PlatformFixture;

TEST_F(SaverTest, DoublesAreWrittenInTheCultureAndReadBackUnderAnyOther) {
  // Plain digits reach from 0.00001 up to 1e14; at 1e-6 and 1e15 an exponent of at least two
  // digits takes over. The text carries as many digits as the same double needs to come back: 0.1
  // stays short, while 0.1 + 0.2 takes 17.
  const struct {
    const char* culture;
    double value;
    const char* text;
  } cases[] = {
      {"en-US", 12.5, "12.5"},
      {"de-DE", 12.5, "12,5"},
      {"ar", -12.5, "-12.5"},
      {"sv-SE", -1234.5, "-1234,5"},
      // Cultures whose own digits, minus sign or decimal mark differ still store Latin digits, "-" and "." or ",".
      {"fa-IR", -12.5, "-12.5"},
      {"he-IL", -3.5e-7, "-3.5E-07"},
      {"en-US", 0.1, "0.1"},
      {"en-US", 0.1 + 0.2, "0.30000000000000004"},
      {"en-US", 1e14, "100000000000000"},
      {"en-US", 1e15, "1E+15"},
      {"de-DE", 1.5e200, "1,5E+200"},
      {"en-US", 1e-5, "0.00001"},
      {"en-US", 1e-6, "1E-06"},
      {"en-US", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
  };
  for (const auto& c : cases) {
    Restart(c.culture);
    Saver::SetDouble("key", c.value);
    EXPECT_EQ(Saver::GetString("key"), c.text);
    Restart("fr-FR");
    EXPECT_EQ(Saver::GetDouble("key"), c.value) << c.text;
  }
}

TEST_F(SaverTest, ABadValueCountsAsMissing) {
  EXPECT_EQ(Saver::GetDouble("key", 5.5), 5.5);
  for (const char* text : {"abc", "1.2.3", "NaN", "Infinity", "1E+999", "4611686018427387903x"}) {
    Saver::SetString("key", text);
    EXPECT_EQ(Saver::GetDouble("key", 5.5), 5.5) << text;
    EXPECT_FALSE(Saver::GetOfflineIncomeData("key")) << text;
  }
  // A whole number that fits 64 bits, so unlike the text ending in x it is refused for its value,
  // not its form.
  Saver::SetString("key", "4611686018427387903");
  EXPECT_FALSE(Saver::GetOfflineIncomeData("key"));
  Saver::SetString("key", "");
  EXPECT_EQ(Saver::GetDouble("key", 5.5), 0);
  Saver::SetFloatData("key", std::numeric_limits<float>::infinity());
  EXPECT_EQ(Saver::GetFloatData("key"), 0);
}

TEST_F(SaverTest, AnOverflowDoesNotWipeABalance) {
  Saver::SetDouble("coins", std::numeric_limits<double>::infinity());
  // The order matters: infinity is stored as the largest double, and NaN then has to leave that
  // balance alone.
  Saver::SetDouble("coins", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Saver::GetDouble("coins"), std::numeric_limits<double>::max());
}

TEST_F(SaverTest, AnInstantSurvivesAChangeOfTimeZone) {
  clock->SetZone("Europe/Berlin");
  Saver::SetOfflineIncomeData("left", DateTime(2026, 3, 14, 10, 30));
  EXPECT_EQ(Saver::GetString("left"), "-8584281262854775808");
  Saver::SetOfflineIncomeData("never", DateTime());
  clock->SetZone("Asia/Tokyo");
  // In mid-March 10:30 in Berlin is 09:30 UTC, and Tokyo is nine hours ahead of that, which gives
  // 18:30. The minimum date must not be shifted in this way.
  EXPECT_EQ(Saver::GetOfflineIncomeData("left")->ToIso(), "2026-03-14T18:30:00");
  EXPECT_TRUE(Saver::GetOfflineIncomeData("never")->IsMin());
}

TEST_F(SaverTest, ADayIsWrittenAsTheCultureWritesItAndReadUnderAnyOther) {
  // The game's languages, cultures of other regions and scripts that only the device knows, and one that nobody does.
  const std::pair<const char*, const char*> cases[] = {
      {"en-US", "Friday, March 14, 2031"},
      {"tr-TR", "14 Mart 2031 Cuma"},
      {"de-DE", "Freitag, 14. März 2031"},
      {"ar-EG", "الجمعة، 14 مارس 2031"},
      {"ar-SA", nullptr},
      {"ja-JP", "2031年3月14日金曜日"},
      {"ru-RU", nullptr},
      {"th-TH", nullptr},
      {"ko-KR", nullptr},
      {"en-GB", nullptr},
      {"pt-BR", nullptr},
      {"fa-IR", nullptr},
      {"he-IL", nullptr},
      {"zh-TW", nullptr},
      {"xx-YY", nullptr},
  };
  const DateTime day(2031, 3, 14);
  // Later than the day under test, so that the day is not cut back to now, and on another date, so
  // that a reading that falls back to today shows.
  clock->Set(DateTime(2031, 3, 20, 9, 0));
  for (const auto& [writer, text] : cases) {
    Restart(writer);
    Saver::SetTheLastDailyQuestData("day", DateTime(2031, 3, 14, 23, 59));
    const std::string written = Saver::GetString("day");
    if (text) {
      EXPECT_EQ(written, text);
    }
    for (const auto& [reader, unused] : cases) {
      Restart(reader);
      // The reader before has rewritten the text in its own culture, so the writer's text is put
      // back.
      Saver::SetString("day", written);
      EXPECT_EQ(Saver::GetTheLastDailyQuestData("day"), day) << written << " read under " << reader;
      // Written again as this device writes it, so that the next reading needs no search.
      EXPECT_EQ(Saver::GetString("day"), CurrentCulture().FormatLongDate(day)) << reader;
    }
  }
}

TEST_F(SaverTest, ADayThatNoCultureReadsIsTodaySoThatNothingIsPaidTwice) {
  // Two months after the day that the texts spell, so that a reading of that day shows.
  clock->Set(DateTime(2031, 5, 20, 9, 0));
  for (const char* text : {"abc", "Friday, March 14", "Freitag, 14. März 2031 und mehr", "14.03.2031"}) {
    Saver::SetString("day", text);
    EXPECT_EQ(Saver::GetTheLastDailyQuestData("day"), DateTime(2031, 5, 20)) << text;
    EXPECT_EQ(Saver::GetString("day"), "Tuesday, May 20, 2031");
  }
  Saver::SetString("day", "");
  EXPECT_FALSE(Saver::GetTheLastDailyQuestData("day")) << "no day yet";
  EXPECT_FALSE(Saver::GetTheLastDailyQuestData("missing"));
}

TEST_F(SaverTest, AMomentAheadOfAClockPutBackCountsAsNowFromThenOn) {
  clock->Set(DateTime(2026, 3, 14, 9, 0));
  Saver::SetOfflineIncomeData("spin", DateTime(2026, 3, 14, 8, 0));
  Saver::SetOfflineIncomeData("ahead", DateTime(2026, 3, 16, 9, 0));
  Saver::SetTheLastDailyQuestData("day", DateTime(2026, 3, 16));
  EXPECT_EQ(Saver::GetPastDate("spin"), DateTime(2026, 3, 14, 8, 0));
  EXPECT_FALSE(Saver::GetPastDate("missing"));
  // Has to come before the GetPastDate call on this key, which replaces the stored moment.
  EXPECT_EQ(Saver::GetOfflineIncomeData("ahead"), DateTime(2026, 3, 16, 9, 0)) << "a schedule reads it as it is";

  EXPECT_EQ(Saver::GetPastDate("ahead"), DateTime(2026, 3, 14, 9, 0));
  EXPECT_EQ(Saver::GetTheLastDailyQuestData("day"), DateTime(2026, 3, 14));
  // Stored so, or the wait would start again at every reading until the clock caught up.
  clock->Advance(TimeSpan::kTicksPerDay / TimeSpan::kTicksPerSecond);
  EXPECT_EQ(Saver::GetPastDate("ahead"), DateTime(2026, 3, 14, 9, 0));
  EXPECT_EQ(Saver::GetOfflineIncomeData("ahead"), DateTime(2026, 3, 14, 9, 0));
  EXPECT_EQ(Saver::GetTheLastDailyQuestData("day"), DateTime(2026, 3, 14));
  EXPECT_EQ(Saver::GetString("day"), "Saturday, March 14, 2026");
}

}  // namespace
}  // namespace pg
