// The real game: its fullest frame, its worst frames, and its speed without a window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "benchmarks/screen.h"
#include "engine/desktop/renderer.h"
#include "garden/income/fly_animations.h"
#include "playtest/garden_setup.h"

namespace pg {
namespace {

GardenSetup FullGarden(int level) {
  GardenSetup setup{.level = level};
  // The first two beds make a new level when they merge, and the next two an old one.
  setup.beds = {level, level, level - 2, level - 2};
  while (setup.beds.size() < 17) setup.beds.push_back(level - static_cast<int>(setup.beds.size()));
  while (setup.pots.size() < 9) setup.pots.push_back(level - static_cast<int>(setup.pots.size()));
  return setup;
}

/// The game on a screen.
class ShownGame {
 public:
  explicit ShownGame(const GardenSetup& setup) {
    SetUpGarden(session, setup);
    session.Start();
    for (int i = 0; i < 120; ++i) Frame();
  }

  /// Gives the milliseconds that it took.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    session.Step();
    renderer_.DrawFrame();
    screen_.Present();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  Session session;

 private:
  Screen screen_;
  Renderer renderer_{screen_.renderer()};
};

void FullGardenInCoinRain(benchmark::State& state) {
  constexpr int kFramesBetweenShowers = 20;
  ShownGame game(FullGarden(160));
  for (auto _ : state) {
    if (Time::frame() % kFramesBetweenShowers == 0) {
      CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome();
    }
    game.Frame();
  }
}
BENCHMARK(FullGardenInCoinRain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

/// Runs `frames` frames at the pace of real play, each after `beforeFrame`, and gives the slowest in milliseconds.
/// Paced frames take longer than frames drawn back to back, so slow frames are compared with the slowest of an ordinary
/// run.
double SlowestPacedFrame(ShownGame& game, int frames, const std::function<void()>& beforeFrame = {}) {
  double slowest = 0;
  for (int i = 0; i < frames; ++i) {
    if (beforeFrame) beforeFrame();
    const double took = game.Frame();
    slowest = std::max(slowest, took);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000 * Engine::kFrame - took));
  }
  return slowest;
}

/// Reports the slowest frame from a drop until all that follows it has been shown.
void SlowestFrame(benchmark::State& state, const char* from, const char* to, int frames) {
  for (auto _ : state) {
    ShownGame game(FullGarden(120));
    const Vec2 end = game.session.Find(to)->CanvasBounds().center();
    Input::Get().FingerDown(0, game.session.Find(from)->CanvasBounds().center());
    Input::Get().FingerUp(0, end);
    const double slowest = SlowestPacedFrame(game, frames);
    if (!game.session.Find(std::string(from) + "/parentForFlowers")->children().empty())
      state.SkipWithError("no merge");
    state.SetIterationTime(slowest / 1000);
  }
}
BENCHMARK_CAPTURE(SlowestFrame, Merge, "beds/2", "beds/3", 90)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(SlowestFrame, LevelUp, "beds/0", "beds/1", 420)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

/// The yardstick of the two above: the slowest frame of the full garden in coin rain, with nothing merged.
void SlowestOrdinaryFrame(benchmark::State& state) {
  constexpr int kFrames = 420;
  constexpr int kFramesBetweenShowers = 20;
  for (auto _ : state) {
    ShownGame game(FullGarden(160));
    const double slowest = SlowestPacedFrame(game, kFrames, [] {
      if (Time::frame() % kFramesBetweenShowers == 0) {
        CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome();
      }
    });
    state.SetIterationTime(slowest / 1000);
  }
}
BENCHMARK(SlowestOrdinaryFrame)
    ->Name("SlowestFrame/FullGardenInCoinRain")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void HeadlessFullGarden(benchmark::State& state) {
  Session session;
  SetUpGarden(session, FullGarden(160));
  session.Start();
  for (auto _ : state) session.Wait(1);
  state.counters["times_real_time"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(HeadlessFullGarden)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace pg
