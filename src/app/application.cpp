#include "app/application.h"

#include "app/scene_list.h"
#include "frame/loading/scene_names.h"
#include "platform/services/outside_services.h"

namespace pg {
namespace {

/// Frames that stop for longer than this, with the game on screen, leave it for a while.
constexpr double kLongestGapBetweenFrames = 1;

}  // namespace

Application::Application(PlatformOptions platformOptions, const EngineOptions& engineOptions)
    : platform_(std::move(platformOptions)) {
  if (!ReadResource("Localization/English")) {
    throw std::runtime_error(fmt::format("the game's assets are missing from {}/assets", ProgramFolder()));
  }
  engine_.emplace(engineOptions);
  RegisterScenes(Scenes::Get());
  Scenes::Get().LoadNow(SceneNames::kPreload);
}

Application::~Application() { Quit(); }

std::optional<std::string> Application::Quit() {
  if (!engine_) return unsaved_;
  Stage::Get().SendQuit();
  // The answers of the writes in flight, such as the cloud's record, reach their callers while these are there: a
  // device that did not learn what the cloud took would take the cloud's copy for another game at the next start.
  platform_.WaitForWriters();
  engine_->mailbox()->Deliver();
  // What the scenes gather for the store goes with them.
  platform_.Save();
  engine_.reset();
  if (!platform_.Flush()) {
    unsaved_ = fmt::format("the game could not be saved in {}: {}", platform_.dataFolder().path().string(),
                           platform_.SaveTrouble());
  }
  return unsaved_;
}

void Application::Step(float seconds) {
  Clock& clock = platform_.clock();
  // Measured on the clock that runs through a sleep: the steady one stands still then, and the wall clock is the
  // player's to move. From the start of one frame to the next, so that a stop in the middle of a frame counts too.
  const Moment frame{clock.BootSeconds(), clock.UtcNow()};
  if (lastFrame_ && frame.bootSeconds - lastFrame_->bootSeconds > kLongestGapBetweenFrames) {
    TellOfTimeAway(lastFrame_->utc);
    seconds = std::min(seconds, Engine::kFrame);
  }
  lastFrame_ = frame;
  engine_->Step(seconds);
  // Beneath a full-screen card the game is in the background, where reminders show when they fall due.
  if (engine_->away()) platform_.services().notifications->DeliverDue();
  platform_.EndFrame();
}

void Application::SetPaused(bool paused) {
  engine_->SetPaused(paused);
  platform_.Save();
  // The game hears of the time in the background from the pause itself.
  lastFrame_.reset();
}

// Everything that goes to the background reads the clock as it was when the frames stopped, and everything that comes
// back reads it as it is, so that each pays for the time away as it would after a minimise. The keyboard stays where
// it was.
void Application::TellOfTimeAway(DateTime since) {
  const bool focused = engine_->focused();
  {
    const Clock::Held then(platform_.clock(), since);
    engine_->SetPaused(true);
    platform_.Save();
  }
  engine_->SetPaused(false, focused);
  platform_.Save();
}

void Application::Idle() {
  platform_.services().notifications->DeliverDue();
  platform_.EndFrame();
}

}  // namespace pg
