#include "engine/engine.h"

#include <cassert>

namespace pg {
namespace {

Engine* current = nullptr;

}  // namespace

Engine& Engine::Get() {
  assert(current);
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

Assets& Assets::Get() { return Engine::Get().assets_; }
Input& Input::Get() { return Engine::Get().input_; }
Mixer& Mixer::Get() { return Engine::Get().mixer_; }
Random& Random::Game() { return Engine::Get().gameRandom_; }
Random& Random::Looks() { return Engine::Get().looksRandom_; }
Scenes& Scenes::Get() { return Engine::Get().scenes_; }
Scheduler& Scheduler::Get() { return Engine::Get().scheduler_; }
Stage& Stage::Get() { return Engine::Get().stage_; }
Tweens& Tweens::Get() { return Engine::Get().tweens_; }

Engine::Engine(const EngineOptions& options)
    : gameRandom_(options.seed), looksRandom_(~options.seed), mixer_(options.sound) {
  assert(!current);
  current = this;
  Time::state_ = {};
}

Engine::~Engine() {
  scenes_.UnloadAll();
  stage_.DestroyDoomed();
  Destroy(stage_.persistent());
  stage_.DestroyDoomed();
  scheduler_.Clear();
  detail::ResetStatics();
  current = nullptr;
}

void Engine::Step(float seconds) {
  if (paused_) return;
  TellTheGame();
  Time::State& time = Time::state_;
  ++time.frame;
  time.realDelta = seconds;
  time.delta = suspended() ? seconds : seconds * time.scale;
  if (!suspended()) {
    time.now += time.delta;
    time.realNow += seconds;
  }

  mailbox_->Deliver();
  stage_.StartPending();
  if (std::exchange(cancelFingers_, false)) input_.CancelFingers();
  input_.Dispatch();
  stage_.StartPending();
  TellTheGame();  // A tap may have opened or closed an overlay; the game is told before it runs.
  stage_.UpdateAll();
  TellTheGame();
  if (!suspended()) scheduler_.ResumeDue();
  if (!suspended()) tweens_.Advance();
  stage_.StartPending();  // Nothing is drawn before it has started.
  stage_.DestroyDoomed();
  scheduler_.Sweep();
  if (!suspended()) scenes_.AdvanceLoads();
}

void Engine::Run(double seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

void Engine::SetFocused(bool focused) {
  focused_ = focused;
  TellTheGame();
}

void Engine::SetPaused(bool paused, bool focused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (!paused) focused_ = focused;
  TellTheGame();
}

// The game is away while the application is paused or an overlay holds it, however the two overlap, and is told so
// once each way. Going away takes the focus first; coming back gives it back last. Away, the game is not heard either:
// its voices hold where they are and go on as it comes back. An overlay makes no sound of its own.
void Engine::TellTheGame() {
  const bool away = paused_ || suspended();
  const bool focused = focused_ && !away;
  if (!focused && std::exchange(gameFocused_, false)) {
    stage_.SendFocus(false);
    input_.CancelFingers();
  }
  if (std::exchange(gameAway_, away) != away) {
    mixer_.SetPaused(away);
    stage_.SendPause(away);
  }
  if (focused && !std::exchange(gameFocused_, true)) stage_.SendFocus(true);
}

void Engine::SuspendBeneath(Object& overlay) {
  stage_.SetOverlay(&overlay);
  cancelFingers_ = true;  // Not at once: this is usually called from a finger's own event.
}

}  // namespace pg
