/*
 * Draws the way to the next crystal gift as a bar with stones along it. UnblockStone has to come
 * first: it puts the row in the state before the current level, and Advance then animates the one
 * step that is new. Both derive the stones from the reward controller's counters, so nothing about
 * the progress is kept here.
 */
#include "progression/level/gift_progress_controller.h"

#include "frame/kit/kit.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

constexpr float kLineWidth = 580;
constexpr int kMostStones = 5;
constexpr float kCrystalChangeTimer = 1.25f;
constexpr float kTurnSeconds = 0.3f;

int LastStone() { return LevelUpRewardController::MaxCountForHugeReward() - 1; }
int CurrentStone() { return LevelUpRewardController::CountForHugeReward() - 1; }
// The share of the line that ends at a stone: with five stones, index 2 gives 2 / 4 = 0.5.
// Negative indices count as 0. There must be at least two stones, or the divisor is 0.
float FillAt(int stone) { return static_cast<float>(std::max(stone, 0)) / static_cast<float>(LastStone()); }

}  // namespace

GiftProgressController::GiftProgressController()
    : giftProgress_(ui::AddBar(object(), "line", {}, {kLineWidth, 50}, ui::Tone::Gold).fill) {
  for (int i = 0; i < kMostStones; ++i) stones_.push_back(&ui::Picture(object(), fmt::format("stone{}", i + 1), {}));
}

void GiftProgressController::SetStone(int index, bool reached) {
  const char* gift = reached ? "garden/stone_gift" : "garden/stone_gift_locked";
  const char* coin = reached ? "garden/stone_coin" : "garden/stone_coin_locked";
  stones_[index]->sprite = LoadSprite(index == LastStone() ? gift : coin);
  stones_[index]->SetNativeSize();
}

void GiftProgressController::UnblockStone() {
  for (int i = 0; i < kMostStones; ++i) {
    Object& stone = stones_[i]->object();
    // A tween left from an earlier run would go on changing the scale that is reset below.
    StopTweens(stone);
    stone.SetActive(i <= LastStone());
    // The row is centred on the object: fill 0 is at -290 and fill 1 at 290.
    stone.position.x = kLineWidth * (FillAt(i) - 0.5f);
    stone.scale = {1, 1};
    SetStone(i, i < CurrentStone());
  }
  StopTweens(giftProgress_.object());
  // The line stops one stone short of the current one, which leaves Advance that stretch to run.
  // At the first stone this is simply 0.
  giftProgress_.fill = FillAt(CurrentStone() - 1);
}

Routine GiftProgressController::Advance() {
  const int current = CurrentStone();
  // The first stone sits at the line's start, so there is no stretch to fill.
  if (current == 0) {
    co_await Seconds{0.5};
  } else {
    co_await RealSeconds{0.25};
    FillTo(giftProgress_, FillAt(current), kCrystalChangeTimer);
    co_await RealSeconds{kCrystalChangeTimer};
  }
  Object& stone = stones_[current]->object();
  ScaleTo(stone, 0, kTurnSeconds);
  co_await Seconds{kTurnSeconds};
  // The picture is swapped while the stone is shrunk to nothing, so the change itself isn't seen.
  SetStone(current, true);
  ScaleTo(stone, 1, kTurnSeconds).With(Ease::OutBack);
}

}  // namespace pg
