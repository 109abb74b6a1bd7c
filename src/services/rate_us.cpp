/*
 * Shows a window that asks for a rating at certain levels, and stops once a rating is on record. A
 * click opens the store page, and the key stored then is what the level check looks for first.
 */
#include "services/rate_us.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/startup/internet_connection_controller.h"
#include "core/startup/notice_window.h"
#include "frame/kit/kit.h"

namespace pg {
namespace {

constexpr std::array kLevelsValueForRating{15, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 125, 135, 145, 155};

}  // namespace

RateUsSystem::RateUsSystem(Object& windowsParent)
    : rateUsWindow_(ui::AddWindow<RateUsWindow>(windowsParent, "RateUsWindow").object()) {}

void RateUsSystem::SpawnRateUsWindow(int currentLevel) {
  if (Saver::HasKey(ConstantsValues::isRatedKey)) return;
  // Needs an exact match: 25 shows the window and 26 does not, so a player who closes it is next
  // asked at 35.
  if (std::ranges::count(kLevelsValueForRating, currentLevel) > 0) rateUsWindow_.Show();
}

RateUsWindow::RateUsWindow() {
  const NoticeWindow window = MakeNoticeWindow(object(), {.rank = NoticeRank::RateUs,
                                                          .tone = ui::Tone::Pink,
                                                          .titleKey = "rate_us_title",
                                                          .picture = "services/rate_us",
                                                          .textKey = "rate_us_text",
                                                          .buttonKey = "rate_us_button"});
  ui::Sparkles(window.picture, {}, {640, 300});
  window.button->clicked.Connect(this, &RateUsWindow::RateUsBtnListener);
}

void RateUsWindow::RateUsBtnListener() {
  RateGame();
  // Hides even if the store page did not open; with no key stored, the next listed level asks
  // again.
  object().Hide();
}

void RateGame() {
  if (OpenStorePage()) Saver::SetData(ConstantsValues::isRatedKey, 1);
}

}  // namespace pg
