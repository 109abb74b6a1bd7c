#include "events/countdown.h"

#include "core/text/time_converter.h"
#include "frame/loading/load_scene_system.h"

namespace pg::CommonEventLogic {

void Countdown::Start(double seconds, std::function<void()> atZero) {
  end_ = DateTime::Now() + TimeSpan::FromSeconds(seconds);
  atZero_ = std::move(atZero);
  follow_ = {};
  Show();
}

void Countdown::Follow(std::function<std::optional<DateTime>()> end, std::function<void()> atZero) {
  follow_ = std::move(end);
  atZero_ = std::move(atZero);
  end_ = follow_();
  if (end_) Show();
}

void Countdown::Update() {
  if (follow_) end_ = follow_();
  if (!end_) return;
  Show();
  // What a countdown does at zero must happen in sight, not in a scene that is being left behind the canvas; the
  // scene that comes next counts from the stored dates again.
  if (SecondsLeft() > 0 || LoadSceneSystem::LoadingScreenShows()) return;
  Stop();
  if (const auto atZero = std::exchange(atZero_, {})) atZero();
}

double Countdown::SecondsLeft() const { return (*end_ - DateTime::Now()).TotalSeconds(); }

void Countdown::Show() {
  const int seconds = static_cast<int>(std::clamp<double>(SecondsLeft(), 0, std::numeric_limits<int>::max()));
  if (label_ && std::exchange(shownSeconds_, seconds) != seconds)
    label_->text = TimeConverter::ConvertTimeWithDays(seconds);
}

}  // namespace pg::CommonEventLogic
