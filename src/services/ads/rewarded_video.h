#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace pg {

/// What a button offers for watching a video.
struct RewardedVideo {
  /// Runs once, when the video has been watched out.
  std::function<void()> reward;
  /// The tapped button and its window's close button, each locked for a moment if given.
  Button* button = nullptr;
  Button* closeButton = nullptr;
  /// A tap with a second finger on the screen does nothing.
  bool singleTouchOnly = true;
  /// Asked when the moment is over; false leaves `button` locked.
  std::function<bool()> buttonComesBack;
};

/// All the steps of a tap on a video button: the connection gate, the touches, the scene's waiting window when no video
/// is loaded, the click delay and the show. False when the tap was turned away. The reward is dropped with `owner`.
///
///     PlayRewardedVideo(this, {.reward = [this] { Boost(); }, .button = &buyBtn_, .closeButton = &closeBtn_});
bool PlayRewardedVideo(const Owner* owner, RewardedVideo video);

}  // namespace pg
