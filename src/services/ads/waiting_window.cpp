/*
 * Keeps the player company while a rewarded video loads, and ends the wait by itself when the
 * owner is gone, the time is up or a video is ready. `SpawnWaitingWindow` keeps the owner and
 * reward and shows the window, `OnEnable` restarts the clock, and `Update` polls the ad system.
 * The notice for a failed wait is built before the window, whose controller holds a reference to
 * it.
 */
#include "services/ads/waiting_window.h"

#include "core/startup/notice_window.h"
#include "frame/kit/kit.h"
#include "services/ads/ad_system.h"

namespace pg {
namespace {

/// A row of blossoms that hop one after another.
void AddHoppingBlossoms(Object& panel) {
  constexpr int kCount = 5;
  constexpr float kSpacing = 110, kHop = 40, kLag = 0.12f;
  Object& row = panel.AddChild("blossoms", NoticeWindow::kButtonPlace);
  // The integer division gives 2, so the offsets run from -220 to 220 and the row is centred; an
  // even count would sit off centre.
  for (int i = 0; i < kCount; ++i)
    ui::Picture(row, "blossom", "ui/blossom", {(i - kCount / 2) * kSpacing, 0}, {84, 84});
  // Each blossom lags 0.12 s behind the one before it, so the fifth trails the first by 0.48 s.
  // Cutting the wave at 0 makes a blossom rest between hops.
  const auto hop = [&row](float t) {
    for (Object* blossom : row.children()) {
      const float height = std::max(0.0f, Wave(t));
      blossom->position.y = -kHop * height;
      blossom->rotation = 25 * height;
      t -= kLag;
    }
  };
  row.Add<Animator>().Add({.name = "Hop", .length = 1.3f, .pose = hop, .loop = true, .autoplay = true}).realTime = true;
}

Object& AddNoAdsWindow(Object& windowsParent) {
  const NoticeWindow window = MakeNoticeWindow(windowsParent.AddChild("NoADSWindow"), {.rank = NoticeRank::NoAds,
                                                                                       .tone = ui::Tone::Purple,
                                                                                       .titleKey = "no_video_title",
                                                                                       .picture = "services/no_ads",
                                                                                       .textKey = "no_video_text",
                                                                                       .buttonKey = "notice_ok",
                                                                                       .closeButton = false});
  // There is no close button here, so this button is what dismisses the notice.
  window.button->clicked.Connect(&window.root, &Object::Hide);
  window.back->waitsForTutorial = false;
  return window.root;
}

}  // namespace

WaitingWindowController::WaitingWindowController(Object& noADSWindow) : noADSWindow_(noADSWindow) {
  const NoticeWindow window = MakeNoticeWindow(object(), {.rank = NoticeRank::Waiting,
                                                          .tone = ui::Tone::Blue,
                                                          .titleKey = "waiting_title",
                                                          .picture = "services/waiting",
                                                          .textKey = "waiting_text"});
  AddHoppingBlossoms(window.panel);
  // Dereferenced unchecked, so the options above must leave the close button on.
  closeBtn_ = &window.closeBtn->object();
  window.back->waitsForTutorial = false;
}

void WaitingWindowController::SpawnWaitingWindow(const Owner* owner, std::function<void()> reward) {
  owner_ = owner;
  reward_ = std::move(reward);
  // Owner and reward are already in place when the window is shown, since `Update` reads both.
  if (!AdSystem::instance->RewardedVideoReady()) AdSystem::instance->UpdateAd();
  object().Show();
}

void WaitingWindowController::OnEnable() {
  secondsWaited_ = 0;
  closeBtn_->Hide();
}

void WaitingWindowController::Update() {
  secondsWaited_ += Time::realDelta();
  closeBtn_->SetActive(secondsWaited_ >= kSecondsUntilCloseButton);
  // Tested before the rest, so a vanished owner leads neither to a notice nor to a video.
  if (!owner_) return CloseWindow();
  // Giving up wins over readiness: a video that is first seen ready at 10 seconds is not played.
  if (secondsWaited_ >= kSecondsUntilGivingUp) {
    noADSWindow_.Show();
    CloseWindow();
  } else if (AdSystem::instance->RewardedVideoReady()) {
    // The reward is passed without being moved, and stays in the field until the next wait
    // replaces it.
    AdSystem::instance->ShowRewardedVideo(owner_.get(), reward_);
    CloseWindow();
    noADSWindow_.Hide();
  }
}

WaitingWindowController& AddWaitingWindow(Object& windowsParent) {
  const BuildScope building;
  auto& window = ui::AddWindow<WaitingWindowController>(windowsParent, "WaitingWindow", AddNoAdsWindow(windowsParent));
  if (UIManagerSystem::instance) UIManagerSystem::instance->waitingWindow = window.object();
  return window;
}

}  // namespace pg
