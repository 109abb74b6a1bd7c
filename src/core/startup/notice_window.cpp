/*
 * Builds the common layout of the notices and gives each its place in the drawing order by rank.
 */
#include "core/startup/notice_window.h"

#include "frame/kit/kit.h"

namespace pg {
namespace {

constexpr int kLowestNoticeOrder = Order::kLoading - Order::kWindows - 2000;
constexpr int kOrdersPerRank = 200;
constexpr Vec2 kPicturePlace{0, -190};

}  // namespace

NoticeWindow MakeNoticeWindow(Object& root, const Notice& notice) {
  const ui::Window window = ui::MakeWindow(
      root, {.title = notice.titleKey, .size = {900, 1000}, .tone = notice.tone, .closeButton = notice.closeButton});
  // Ranks lie 200 apart: Update (0) gets the lowest order and NoConnection (4) 800 more, which is
  // still 1200 short of kLoading - kWindows.
  root.order = kLowestNoticeOrder + kOrdersPerRank * static_cast<int>(notice.rank);
  ui::Picture(window.panel, "stage", "services/stage", kPicturePlace);
  Object& picture = ui::Picture(window.panel, "picture", notice.picture, kPicturePlace).object();
  ui::LocalizedText(window.panel, "text", notice.textKey, {0, 138}, {740, 220});
  // Stays null for a notice without a button key, so such a caller must not use it.
  ui::GlossyButton* button = nullptr;
  if (!notice.buttonKey.empty()) {
    button =
        &ui::TextButton(window.panel, std::string(notice.buttonName), notice.buttonKey, NoticeWindow::kButtonPlace);
  }
  return {window, picture, button};
}

}  // namespace pg
