/*
 * Builds two displays of event progress and updates them as levels are reached. One is a row of
 * bullets, painted at construction and again on each ChangeTopLevel signal. The other is a bar
 * with gifts, started through SetRewardProgress, which first shows the state one level back and
 * then lets a routine animate the last step. Levels count from 1, while the reward table and the
 * bullet list are indexed from 0.
 */
#include "events/windows/level_progress.h"

#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kBulletPitch = 50;
constexpr int kLevelsPerReward = 5;
constexpr float kBarWidth = 660;
constexpr float kCompletedScale = 1.8f;
constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;

float Share(int level) { return static_cast<float>(level) / Event::kMaxLevel; }
bool IsReward(const Event& event, int level) { return event.table().levelUpRewardCrystals[level - 1] > 0; }

}  // namespace

ProgressBarController::ProgressBarController(Event& event) : event_(event) {
  ui::Picture(object(), "track", "ui/bar", {}, {kBulletPitch * Event::kMaxLevel + 24, 56});
  for (int level = 1; level <= Event::kMaxLevel; ++level) {
    // Centres the row on the object: with 20 levels, level 1 would lie at (1 - 10.5) * 50 = -475
    // and level 20 at 475.
    const Vec2 at{(level - (Event::kMaxLevel + 1) / 2.0f) * kBulletPitch, 0};
    const bool reward = IsReward(event, level);
    bullets_.push_back(&ui::Picture(object(), fmt::format("bullet{}", level), reward ? "ui/crystal" : "events/bullet",
                                    at, Vec2::All(reward ? 64 : 36)));
    if (reward) ui::Text(bullets_.back()->object(), "level", std::to_string(level), {0, 48}, {}, ui::kLight.Sized(30));
  }
  ChangeProgress();
  event.ChangeTopLevel.Connect(this, &ProgressBarController::ChangeProgress);
}

void ProgressBarController::ChangeProgress() {
  // Starts from level 1 each time, so a jump of several levels leaves no gap. No bullet is ever
  // set back.
  for (int level = 1; level <= event_.topLevel(); ++level) {
    bullets_[level - 1]->sprite = LoadSprite(IsReward(event_, level) ? "events/gift_done" : "events/bullet_reached");
  }
}

RewardProgress::RewardProgress()
    : fillingProgress_(&ui::AddBar(object(), "bar", {}, {kBarWidth, 56}, ui::Tone::Gold).fill) {
  // Level 0 puts a gift at the bar's left end, where the label reads 1.
  for (int level = 0; level <= Event::kMaxLevel; level += kLevelsPerReward) {
    const float x = (Share(level) - 0.5f) * kBarWidth;
    levelRewards_.push_back(&ui::Picture(object(), fmt::format("reward{}", level), "events/gift", {x, -4}));
    ui::Text(object(), "level", std::to_string(std::max(level, 1)), {x, 66}, {}, ui::kHeading.Sized(34));
  }
}

void RewardProgress::SetRewardProgress(int level) {
  // Level 10 gives 9 / 5 = 1, so gifts 0 and 1 show as done and gift 2 is left for the routine.
  for (int i = 0; i < std::ssize(levelRewards_); ++i) SetIcon(i, i <= (level - 1) / kLevelsPerReward);
  fillingProgress_->fill = Share(level - 1);
  // A routine still waiting from an earlier call would go on to fill and pop for the old level.
  filling_.Stop();
  filling_ = StartRoutine(UpdateFillingProgress(level));
}

Routine RewardProgress::UpdateFillingProgress(int level) {
  co_await RealSeconds{kFillDelay};
  // Not awaited, so a gift pops while the bar is still filling.
  FillTo(*fillingProgress_, Share(level), kFillSeconds).RealTime();
  if (level % kLevelsPerReward != 0) co_return;

  const int index = level / kLevelsPerReward;
  Object& icon = levelRewards_[index]->object();
  ScaleTo(icon, 0, kPopSeconds).RealTime();
  co_await RealSeconds{kPopSeconds};
  SetIcon(index, true);
  // SetIcon has just applied the full completed scale, so the icon returns to zero to grow from
  // there.
  icon.scale = {};
  ScaleTo(icon, kCompletedScale, kPopSeconds).RealTime();
}

void RewardProgress::SetIcon(int index, bool completed) {
  Image& icon = *levelRewards_[index];
  // A tween left from an interrupted pop would overwrite the scale set below.
  StopTweens(icon.object());
  icon.sprite = LoadSprite(completed ? "events/gift_done" : "events/gift");
  icon.SetNativeSize();
  icon.object().scale = Vec2::All(completed ? kCompletedScale : 1);
}

}  // namespace pg::CommonEventLogic
