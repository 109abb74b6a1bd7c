/*
 * Adds up the points of a level and shows them as a number, a row of bar segments and a star on
 * each segment. Points arrive through the static SetGameScore signal, so a sender needs no
 * reference to this component. AddScore takes them, updates the label and starts AnimateBar, which
 * works through the segments in order. The label and images live under the hud object and are held
 * here by reference or pointer.
 */
#include "delivery/level/score_system.h"

#include <algorithm>

#include "core/constants_values.h"
#include "delivery/data/level_loader.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr Vec2 kScorePosition{-132, -896};
constexpr Vec2 kFirstSegment{42, -896};
constexpr float kSegmentPitch = 126;

}  // namespace

ScoreSystem::ScoreSystem(Object& hud)
    : scoreForStars_(CurrentLevel().scoreForStars),
      levelScoreText_(ui::AddCounter(hud, "score", "ui/blossom", kScorePosition, 208).label) {
  for (int i = 0; i < kStarCount; ++i) {
    const Vec2 position = kFirstSegment + Vec2{kSegmentPitch * static_cast<float>(i), 0};
    const ui::Bar bar = ui::AddBar(hud, "starSegment", position, {kSegmentPitch, 56}, ui::Tone::Gold);
    segments_[i] = &bar.fill;
    starsImage_[i] = &ui::Picture(bar.root, "star", "ui/star_empty", {kSegmentPitch / 2 - 10, -4}, {78, 78});
    starsImage_[i]->object().order = 1;
  }
}

int ScoreSystem::CountStars() const {
  // The thresholds must ascend, so that the index of the first one above the score is the number
  // reached. With 100, 200 and 300, a score of 200 gives index 2, since an equal score counts.
  const auto next = std::ranges::find_if(scoreForStars_, [this](int threshold) { return threshold > levelScore_; });
  return static_cast<int>(next - scoreForStars_.begin());
}

void ScoreSystem::AddScore(int score) {
  levelScore_ += score;
  levelScoreText_.text = std::to_string(levelScore_);
  ui::Pop(levelScoreText_.object());
  StartRoutine(AnimateBar());
}

Routine ScoreSystem::AnimateBar() {
  const Sprite activeStar = LoadSprite("ui/star");
  for (int i = 0; i < kStarCount; ++i) {
    if (levelScore_ < scoreForStars_[i]) {
      const int beyondLastStar = levelScore_ - (i > 0 ? scoreForStars_[i - 1] : 0);
      FillTo(*segments_[i], static_cast<float>(beyondLastStar) / static_cast<float>(scoreForStars_[i]), kFillSeconds);
      co_return;
    }
    FillTo(*segments_[i], 1, kFillSeconds);
    co_await Seconds{kFillSeconds};
    // Every added score walks the bar from the first segment again, so a star already lit is
    // passed over without a second sound or pop.
    if (starsImage_[i]->sprite == activeStar) continue;
    PlaySound(ConstantsValues::starAppears);
    starsImage_[i]->sprite = activeStar;
    ui::Pop(starsImage_[i]->object(), 0.6f);
  }
}

}  // namespace pg::FlowerDelivery
