/*
 * Shows a notice for trouble with saving, or for a message handed in through Tell. Tell stores the
 * message and starts a countdown, and Update then picks what to show. The platform's own save
 * trouble takes precedence over a told message.
 */
#include "frame/windows/save_trouble_notice.h"

#include <cerrno>
#include <cstring>

#include "frame/kit/kit.h"
#include "platform/platform.h"

namespace pg {
namespace {

constexpr auto kDevicePicture = "cloud/device";
constexpr Vec2 kNoticeSize{960, 190};
/// Beneath the counters at the top of every scene, where nothing that must be tapped lies for long.
constexpr Vec2 kNoticeAt{0, -kCanvasSize.y / 2 + 330};
constexpr Vec2 kIconAt{-kNoticeSize.x / 2 + 100, -4};
constexpr Vec2 kTextAt{60, -4};
// The text is 700 wide around x = 60, so it starts at -290. The icon, 120 wide around -380, ends
// at -320, which leaves 30 between them.
constexpr Vec2 kTextSize{kNoticeSize.x - 260, kNoticeSize.y - 56};

bool IsOneOf(const std::string& trouble, std::initializer_list<int> errors) {
  // The trouble arrives as text, not as a number, so it is compared with the system's own wording
  // for each error code.
  return std::ranges::any_of(errors, [&](int error) { return trouble == std::strerror(error); });
}

}  // namespace

SaveTroubleNotice::SaveTroubleNotice()
    : panel_(object().AddChild("panel", kNoticeAt, kNoticeSize)),
      text_(ui::Text(panel_, "text", "", kTextAt, kTextSize, ui::kLight.Sized(36))) {
  // Over the loading canvas too: a game that cannot be saved may not get further than that.
  panel_.order = Order::kLoading + 1000;
  panel_.Add<Image>("ui/toast");
  icon_ = &ui::Picture(panel_, "icon", kDevicePicture, kIconAt, {120, 120});
  panel_.Hide();
}

void SaveTroubleNotice::Tell(std::string_view textKey, const std::string& trouble, std::string_view picture) {
  if (!instance) return;
  instance->toldPicture_ = picture;
  instance->toldKey_ = textKey;
  instance->toldTrouble_ = trouble;
  instance->toldSecondsLeft_ = kToldSeconds;
}

std::string SaveTroubleNotice::Cause(const std::string& trouble) {
  if (IsOneOf(trouble, {ENOSPC, EDQUOT})) return Localized("save_cause_full");
  if (IsOneOf(trouble, {EACCES, EPERM, EROFS})) return Localized("save_cause_denied");
  if (trouble.empty()) return Localized("save_cause_unknown");
  // A cause that is not recognised is shown in its original wording.
  return trouble;
}

void SaveTroubleNotice::Say(std::string_view picture, const std::string& key, const std::string& trouble) {
  // Update calls this every frame while there is something to tell. An unchanged message returns
  // here and avoids loading the sprite and setting the text again.
  if (std::tie(shownKey_, shownTrouble_) == std::tie(key, trouble)) return;
  icon_->sprite = LoadSprite(picture);
  shownKey_ = key;
  shownTrouble_ = trouble;
  ui::SetKey(text_, key, {Cause(trouble)});
}

void SaveTroubleNotice::Update() {
  // The countdown also runs while save trouble is on show, so a told message can run out unseen
  // behind it.
  toldSecondsLeft_ = std::max(0.0f, toldSecondsLeft_ - Time::realDelta());
  const std::string trouble = Platform::Get().SaveTrouble();
  if (!trouble.empty()) {
    Say(kDevicePicture, "save_trouble", trouble);
  } else if (toldSecondsLeft_ > 0) {
    Say(toldPicture_, toldKey_, toldTrouble_);
  }
  panel_.SetActive(!trouble.empty() || toldSecondsLeft_ > 0);
}

}  // namespace pg
