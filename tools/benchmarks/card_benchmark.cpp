// The card that a tap on the banner opens, in a window of the phone's shape and in landscape ones: the frame that
// opens it, and the textures that it adds while it is up and leaves after it has closed. SHOTS=DIR saves the card.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/desktop/offscreen.h"
#include "playtest/garden_setup.h"

namespace pg {
namespace {

constexpr double kMegabyte = 1 << 20;
constexpr int kFramesUp = 60;

void BannersCard(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  double before = 0, up = 0, after = 0, steady = 0;
  for (auto _ : state) {
    Session session;
    SetUpGarden(session, {.level = 60});
    session.Start();
    Offscreen screen(width, height);
    const auto frame = [&] {
      session.Step();
      screen.Draw();
    };
    while (!session.Find("BannerAd")) frame();
    for (int i = 0; i < 60; ++i) frame();
    before = static_cast<double>(screen.TextureBytes());

    const Vec2 banner = session.Find("BannerAd")->CanvasBounds().center();
    Input::Get().FingerDown(0, banner);
    Input::Get().FingerUp(0, banner);
    const auto start = std::chrono::steady_clock::now();
    frame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!session.Find("InterstitialAd")) state.SkipWithError("no card");
    const auto shown = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesUp; ++i) frame();
    steady = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown).count() / kFramesUp;
    up = static_cast<double>(screen.TextureBytes());
    if (const char* folder = std::getenv("SHOTS"))
      screen.SavePng(fmt::format("{}/card-{}x{}.png", folder, width, height));

    const Vec2 close = session.Find("InterstitialAd/closeBtn")->CanvasBounds().center();
    Input::Get().FingerDown(0, close);
    Input::Get().FingerUp(0, close);
    for (int i = 0; i < 60; ++i) frame();
    after = static_cast<double>(screen.TextureBytes());
  }
  // The yardstick of the opening frame: one of those that follow it, at the same size.
  state.counters["ms_frame_while_up"] = steady;
  state.counters["MB_textures_up"] = (up - before) / kMegabyte;
  state.counters["MB_textures_after"] = (after - before) / kMegabyte;
}
BENCHMARK(BannersCard)
    ->Args({540, 960})
    ->Args({1600, 900})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
}  // namespace pg
