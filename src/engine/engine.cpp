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
  stage_.UpdateAll();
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
  if (std::exchange(focused_, focused) == focused) return;
  stage_.SendFocus(focused);
  if (!focused) input_.CancelFingers();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) SetFocused(false);
  mixer_.SetPaused(paused);
  stage_.SendPause(paused);
  if (!paused) SetFocused(true);
}

void Engine::SuspendBeneath(Object& overlay) {
  stage_.SetOverlay(&overlay);
  cancelFingers_ = true;  // Not at once: this is usually called from a finger's own event.
}

}  // namespace pg
