// Launch time, memory and paused load of the game in a real window, beside a bare SDL window that shows one label.
// Each is measured in a process of its own: the program runs itself with the name of the measurement.

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "benchmarks/screen.h"
#include "engine/desktop/window.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"
#include "playtest/garden_setup.h"

namespace pg {
namespace {

// An odd number, so that the sorted runs have a true middle: index 7 / 2 = 3.
constexpr int kLaunches = 7;
constexpr int kSwitches = 100;
constexpr int kPausedSeconds = 10;

// The steady clock of Linux is common to all processes, so a time printed by a child can be
// compared with one taken by its parent.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The second number in statm is the resident size in pages, which the page size turns into bytes.
double ResidentMegabytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Counts the processor time of the whole process, all threads together, and not the time that
// passes.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// TimeLaunches reads these two numbers back in this order.
void ReportLaunch() { fmt::print("{} {}\n", Now(), ResidentMegabytes()); }

void ShowBareWindow() {
  const Screen screen;
  SDL_RenderCopy(screen.renderer(), screen.Upload(RasterizeText("Petalgrove", {}, {}, {}, 1).bitmap), nullptr, nullptr);
  screen.Present();
  ReportLaunch();
}

/// Runs the game, and calls `frame` before each frame once the garden has been shown.
void RunGame(const std::string& folder, const std::function<void(Application&)>& frame,
             const std::function<void()>& idle = {}, Vec2 size = {Screen::kWidth, Screen::kHeight}) {
  DesktopWindow window("Footprint", size);
  Application game({.dataFolder = folder}, {.sound = true});
  bool arrived = false;
  const auto step = [&](float seconds) {
    // Checked before the step, so the first call of `frame` comes one step after the garden's
    // scene has become active.
    if (arrived) frame(game);
    game.Step(seconds);
    // Once true it stays true. SwitchScenes leaves the garden and still needs its calls.
    arrived = arrived || Scenes::Get().activeName() == SceneNames::kGame;
  };
  // The window's own requests to pause are ignored, which leaves pausing to `frame`.
  window.Run({.step = step, .setPaused = [](bool) {}, .idle = idle});
}

void Launch(const std::string& folder) {
  RunGame(folder, [](Application&) {
    ReportLaunch();
    Engine::Get().RequestQuit();
  });
}

// Goes round the scenes and prints the memory after every 20 switches, so that growth from one
// round to the next shows up.
void SwitchScenes(const std::string& folder) {
  constexpr std::array kRound{SceneNames::kEvents, SceneNames::kGame, SceneNames::kDeliveryMap, SceneNames::kGame};
  int switches = 0;
  RunGame(folder, [&](Application& game) {
    // An extra step of 0.2 s on top of the one that RunGame makes shortens the wait for the
    // loading screen.
    if (LoadSceneSystem::instance->CheckActiveLoadingScreen()) return game.Step(0.2f);
    // Comes before the check for the end, so that the figure after the last switch, the 100th, is
    // printed too.
    if (switches % 20 == 0) fmt::print("after {:3} scene switches: {:.0f} MB\n", switches, ResidentMegabytes());
    if (switches == kSwitches) return Engine::Get().RequestQuit();
    LoadSceneSystem::instance->LoadingScene(kRound[switches++ % kRound.size()]);
  });
}

void Pause(const std::string& folder) {
  int idles = 0;
  double since = 0, used = 0;
  const auto idle = [&] {
    // The first idle call sets the baseline, which leaves the launch out of the figure. The
    // eleventh reports: 0.05 s of processor time over 10 s is 0.5 %.
    if (++idles == 1) std::tie(since, used) = std::pair{Now(), ProcessorSeconds()};
    if (idles <= kPausedSeconds) return;
    fmt::print("paused: {:.2f} % of a core\n", 100 * (ProcessorSeconds() - used) / (Now() - since));
    Engine::Get().RequestQuit();
  };
  RunGame(
      folder, [](Application& game) { game.SetPaused(true); }, idle);
}

// Searches depth first and gives the first visible match, or null. A hidden object with the name
// is passed over, but its children are still searched.
Object* FindNamed(Object& within, std::string_view name) {
  if (within.name == name && within.visible()) return &within;
  for (Object* child : within.children()) {
    if (Object* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

void Tap(const Object& object) {
  const Vec2 at = object.CanvasBounds().center();
  Input::Get().FingerDown(0, at);
  Input::Get().FingerUp(0, at);
}

/// The card that a tap on the banner opens: its slowest frame of the first second, and the memory that it holds while
/// it is up and after it has closed, in megabytes.
void OpenBannersCard(const std::string& folder, Vec2 size) {
  constexpr int kSettleFrames = 120;
  int frames = 0;
  Object* banner = nullptr;
  double before = 0, up = 0, last = 0, slowest = 0;
  const auto frame = [&](Application&) {
    const double now = Now();
    // Counts from the tap: it stays at -120 until the banner is found, reaches 0 at the tap, 120
    // when the card is closed and 240 at the report.
    const int step = frames - kSettleFrames;
    // Each difference is the length of the frame before this call. At step 1 that is the frame
    // with the tap in it, while at step 0 it would be one from before the tap.
    if (step > 0 && step <= kSettleFrames / 2) slowest = std::max(slowest, now - last);
    last = now;
    if (!banner && !(banner = FindNamed(Stage::Get().root(), "BannerAd"))) return;
    ++frames;
    if (step == 0) {
      before = ResidentMegabytes();
      Tap(*banner);
    } else if (step == kSettleFrames) {
      up = ResidentMegabytes();
      Tap(*FindNamed(Stage::Get().root(), "InterstitialAd")->Find("closeBtn"));
    } else if (step == 2 * kSettleFrames) {
      // Seconds first, then the two amounts of memory above the level before the tap. MeasureCards
      // reads them in this order.
      fmt::print("{} {} {}\n", slowest, up - before, ResidentMegabytes() - before);
      Engine::Get().RequestQuit();
    }
  };
  RunGame(folder, frame, {}, size);
}

// Starts this program again with a measurement's name and gives all that it prints. The name must
// end in a null character, because execl reads it as a C string.
std::string RunSelf(std::string_view measurement, const std::string& folder) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  if (fork() == 0) {
    dup2(ends[1], STDOUT_FILENO);
    // execl returns only when it fails. _exit then ends the child without flushing its copy of the
    // parent's output buffers.
    _exit(execl("/proc/self/exe", "footprint", measurement.data(), folder.c_str(), nullptr));
  }
  // The parent must give up its own writing end, or the read below would never see the end of the
  // output.
  close(ends[1]);
  std::string output;
  for (char byte = 0; read(ends[0], &byte, 1) == 1;) output += byte;
  close(ends[0]);
  return output;
}

void TimeLaunches(std::string_view measurement, const std::string& folder) {
  std::vector<std::pair<double, double>> runs;
  for (int i = 0; i < kLaunches; ++i) {
    // Taken before the fork, so the time includes starting the process.
    const double start = Now();
    double shown = 0, megabytes = 0;
    std::istringstream(RunSelf(measurement, folder)) >> shown >> megabytes;
    runs.emplace_back(shown - start, megabytes);
  }
  // Pairs sort by time first, so the memory printed is that of the run with the middle time.
  std::ranges::sort(runs);
  fmt::print("{}: shown after {:.0f} ms, {:.0f} MB\n", measurement, runs[kLaunches / 2].first * 1000,
             runs[kLaunches / 2].second);
}

/// At the phone's size and at two landscape ones, the middle of several runs.
void MeasureCards(const std::string& folder) {
  for (const char* size : {"540x960", "1600x900", "1920x1080"}) {
    std::vector<double> frames, up, after;
    for (int i = 0; i < kLaunches; ++i) {
      std::istringstream run(RunSelf(fmt::format("card-{}", size), folder));
      run >> frames.emplace_back() >> up.emplace_back() >> after.emplace_back();
    }
    // Each list is sorted by itself, so the three middles may come from different runs.
    for (auto* each : {&frames, &up, &after}) std::ranges::sort(*each);
    fmt::print("the banner's card at {}: opens in a frame of {:.0f} ms, holds {:.1f} MB while up, {:.1f} MB after\n",
               size, frames[kLaunches / 2] * 1000, up[kLaunches / 2], after[kLaunches / 2]);
  }
}

void MeasureAll(bool onlyCards) {
  // This session is never started. It only writes the save, whose folder is handed to each child.
  Session save;
  SetUpGarden(save, {.level = 60, .beds = {55, 55, 54, Box(52), 53, 56, 58}, .pots = {60, 59, 58, 57}});
  const std::string folder = save.options().platform.dataFolder;
  if (onlyCards) return MeasureCards(folder);
  TimeLaunches("bare", folder);
  TimeLaunches("garden", folder);
  fmt::print("{}", RunSelf("switches", folder));
  fmt::print("{}", RunSelf("pause", folder));
  MeasureCards(folder);
}

}  // namespace
}  // namespace pg

int main(int argc, char** argv) {
  using namespace pg;
  const std::string measurement = argc >= 2 ? argv[1] : "";
  if (measurement == "bare") ShowBareWindow();
  if (measurement == "garden") Launch(argv[2]);
  if (measurement == "switches") SwitchScenes(argv[2]);
  if (measurement == "pause") Pause(argv[2]);
  // "cards" has no dash and does not match here, so it goes on to MeasureAll below.
  if (int width = 0, height = 0; std::sscanf(measurement.c_str(), "card-%dx%d", &width, &height) == 2) {
    OpenBannersCard(argv[2], Vec2(width, height));
  }
  if (measurement.empty() || measurement == "cards") MeasureAll(measurement == "cards");
}
