/*
 * Checks dates, time zones and link opening against fixed values. A DateTime counts ticks of 100
 * ns from 0001-01-01 and stops at either end of its range instead of wrapping round.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/links.h"

namespace pg {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime(2026, 3, 14, 9, 30).Ticks(), 639090774000000000);
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1).ToIso(), "2024-02-29T00:00:00");
  EXPECT_EQ(DateTime().AddDays(-1).ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime().AddDays(1e30).ToIso(), "9999-12-31T23:59:59");
  EXPECT_EQ(DateTime::FromIso("2026-03-14T09:30:00"), DateTime(2026, 3, 14, 9, 30));
  EXPECT_FALSE(DateTime::FromIso("2026-02-30T09:30:00"));

  // 90061 is 86400 + 3600 + 60 + 1, so each part is one and carries the sign; the fraction is
  // dropped.
  const TimeSpan span = TimeSpan::FromSeconds(-90061.9);
  EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), (std::array{-1, -1, -1, -1}));
}

TEST(TimeZone, EveryInstantSurvivesTheTripThroughLocalTimeWhenTheClocksChange) {
  const TimeZone berlin("Europe/Berlin");
  EXPECT_EQ(berlin.ToLocal(DateTime(2026, 7, 1, 12, 0, 0, DateTime::Kind::Utc)).Hour(), 14);
  // Berlin changes its clocks three hours into each of these six-hour runs. In October one local
  // hour occurs twice, so the local value must also tell which pass it belongs to.
  for (const DateTime night :
       {DateTime(2026, 3, 28, 22, 0, 0, DateTime::Kind::Utc), DateTime(2026, 10, 24, 22, 0, 0, DateTime::Kind::Utc)}) {
    for (int minutes = 0; minutes < 360; minutes += 15) {
      const DateTime instant = night.AddMinutes(minutes);
      EXPECT_EQ(berlin.ToUniversal(berlin.ToLocal(instant)).ToIso(), instant.ToIso());
    }
  }
}

TEST(Links, OnlyWebAndMailLinksReachTheSystem) {
  EXPECT_FALSE(OpenWithSystem("--help"));
  EXPECT_FALSE(OpenWithSystem("file:///etc/passwd"));
}

}  // namespace
}  // namespace pg
