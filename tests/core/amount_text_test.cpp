/*
 * Fixes the text that sums and durations are shown as. A sum is scaled by powers of a thousand and
 * gets a suffix from a table, with the decimal mark of the culture; the second test puts a faulty
 * table in its place. Durations drop what is smaller than their last part instead of rounding it.
 */
#include <limits>

#include "core/text/big_sum_formatter.h"
#include "core/text/time_converter.h"
#include "engine/engine.h"
#include "platform/test_platform.h"

namespace pg {
namespace {

using BigSumFormatter::FormatEveryThirdPower;

class AmountTextTest : public PlatformFixture {
  // As a member of the derived class it is made after the platform fixture and destroyed before
  // it.
  Engine engine_;
};

TEST_F(AmountTextTest, AmountsHaveOneDecimalAndASuffix) {
  // Halves round away from zero, so 1250 gives 1.3K. The step to the next suffix comes early:
  // 999'400 is still 999.4K, but 999'500 is already 1.0M. Below a thousand there is no such step,
  // so 999.96 becomes 1000.0, and a negative sum gets no suffix.
  const std::pair<double, const char*> cases[] = {{0, "0.0"},
                                                  {-0.01, "0.0"},
                                                  {-2500, "-2500.0"},
                                                  {999.94, "999.9"},
                                                  {999.96, "1000.0"},
                                                  {1000, "1.0K"},
                                                  {1150, "1.2K"},
                                                  {1240, "1.2K"},
                                                  {1250, "1.3K"},
                                                  {999'400, "999.4K"},
                                                  {999'500, "1.0M"},
                                                  {1e15, "1.0aa"},
                                                  {std::numeric_limits<double>::max(), "179.8dt"},
                                                  {std::numeric_limits<double>::infinity(), ""}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(FormatEveryThirdPower(amount), text) << amount;
  // An int, unlike the doubles above, is written without a decimal.
  EXPECT_EQ(FormatEveryThirdPower(999), "999");

  for (const auto& [culture, text] : {std::pair{"en-US", "1.5K"}, {"de-DE", "1,5K"}, {"ar", "1.5K"}}) {
    Restart(culture);
    EXPECT_EQ(FormatEveryThirdPower(1500), text) << culture;
  }
}

TEST_F(AmountTextTest, TheFirstSuffixOfAKeyWinsAndAShortTableGivesNoText) {
  const ResourceOverride table("BigNumbers/GameNumbers", "1,,k,x\n2,m\n1,y\n,z\n");
  const LogCapture log;
  EXPECT_EQ(FormatEveryThirdPower(2e3), "2.0k");
  // Nine zeros are the third power of a thousand, for which this table has no row.
  EXPECT_EQ(FormatEveryThirdPower(2e9), "");
  EXPECT_EQ(log.Count("Key 1 already exist"), 2);
}

TEST_F(AmountTextTest, DurationsTruncateEachPart) {
  // 93'839 seconds are a day, two hours, three minutes and 59 seconds; the 59 are dropped.
  EXPECT_EQ(TimeConverter::ConvertTimeWithDays(93'839), "01d 02h 03m");
  EXPECT_EQ(TimeConverter::ConvertTimeWithHours(3725), "01:02:05");
  EXPECT_EQ(TimeConverter::ConvertTimeWithHours(123 * 3600), "123:00:00");
  // The minutes run past 59 here: 3725 is 62 times 60 and 5 over.
  EXPECT_EQ(TimeConverter::ConvertTimeWithoutHours(3725), "62:05");
  EXPECT_EQ(TimeConverter::ConvertTimeWithoutHours(59.9f), "00:59");
  EXPECT_EQ(TimeConverter::ConvertTimeWithoutHours(-3), "00:00");
}

}  // namespace
}  // namespace pg
