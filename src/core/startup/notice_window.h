#pragma once

#include <string_view>

#include "frame/kit/window.h"

namespace pg {

/// Which notice lies on top when several are open. All of them lie above the game's windows and tutorial steps, as
/// they come up unasked and the player must always be able to answer them.
enum class NoticeRank { Update, RateUs, NoAds, Waiting, NoConnection };

/// A small window of a picture, a text and a button.
struct Notice {
  NoticeRank rank;
  ui::Tone tone;
  std::string_view titleKey;
  std::string_view picture;
  std::string_view textKey;
  /// Without a key the button's place is left free.
  std::string_view buttonKey;
  std::string_view buttonName = "okBtn";
  bool closeButton = true;
};

struct NoticeWindow : ui::Window {
  static constexpr Vec2 kButtonPlace{0, 340};

  Object& picture;
  ui::GlossyButton* button;
};

/// Turns an object into a hidden window that shows the notice.
NoticeWindow MakeNoticeWindow(Object& root, const Notice& notice);

}  // namespace pg
