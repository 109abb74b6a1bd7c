#include "soak/kills.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "core/constants_values.h"
#include "core/saver.h"
#include "frame/loading/scene_names.h"
#include "playtest/garden_setup.h"
#include "soak/checks.h"
#include "soak/hands.h"

namespace pg::soak {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

constexpr double kOldestAllowed = 1;
constexpr float kLongestLife = 4;
constexpr std::array kFacts{"level", "crystals", "coins", "flowers"};
using Facts = std::array<std::string, kFacts.size()>;
/// A level and crystals are granted, and are on disk by the end of their frame; coins flow in steadily.
constexpr std::array<double, kFacts.size()> kLongestWaits{0, 0, kOldestAllowed, kOldestAllowed};

/// What the game held as a frame began.
struct Report {
  double time = 0;
  Facts facts;
};

/// The same in every process.
double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

Facts PresentFacts() {
  using namespace ConstantsValues;
  return {std::to_string(Saver::GetData(highestFlowerLevelKey, 1)), std::to_string(Saver::GetData(totalHardValueKey)),
          fmt::format("{}", Saver::GetDouble(totalSoftValueKey)), FlowersInGarden()};
}

void PrintReport() {
  const Facts facts = PresentFacts();
  std::cout << fmt::format("{}|{}|\n", Now(), fmt::join(facts, "|")) << std::flush;
}

/// A fact that a report leaves blank is as it was before.
void ReadReports(const fs::path& path, std::vector<Report>& reports) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line) && !file.eof();) {
    Report report = reports.back();
    std::istringstream fields(line);
    (fields >> report.time).ignore();
    for (std::string& fact : report.facts) {
      if (std::string field; std::getline(fields, field, '|') && !field.empty()) fact = field;
    }
    reports.push_back(report);
  }
}

/// Holds the frames to the real clock.
class Pacer : public Singleton<Pacer> {
 protected:
  void Update() override {
    std::this_thread::sleep_for(Seconds(std::exchange(due_, std::max(due_, Now()) + Time::realDelta()) - Now()));
    PrintReport();
  }

 private:
  double due_ = 0;
};

pid_t StartVictim(const fs::path& dataFolder, int seed, const fs::path& output) {
  std::string words[] = {fs::read_symlink("/proc/self/exe"), "--seed", std::to_string(seed), "victim", dataFolder};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t victim = 0;
  const int error = posix_spawn(&victim, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw PlayError("cannot start the game");
  return victim;
}

long CountTemporaryFiles(const fs::path& folder) {
  return std::ranges::count(fs::directory_iterator(folder), ".tmp",
                            [](const fs::path& file) { return file.extension().string(); });
}

/// Writing takes a small share of the time, so chance alone would seldom kill the game in the middle of it.
void AwaitWrite(const fs::path& folder) {
  const double end = Now() + kOldestAllowed;
  while (CountTemporaryFiles(folder) == 0 && Now() < end) std::this_thread::yield();
}

/// Returns when it happened.
double Kill(pid_t victim) {
  const double time = Now();
  int status = 0;
  kill(victim, SIGKILL);
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw PlayError("the game ended by itself");
  return time;
}

/// What a start would find, tried on a copy so that the next victim meets the folder as the last one left it.
Facts FindProgress(Session& session, const fs::path& dataFolder) {
  const fs::path& copy = session.options().platform.dataFolder;
  fs::remove_all(copy);
  fs::copy(dataFolder, copy);
  Facts found;
  // Read before the start, which adds the income of the time away.
  session.WithPreferences([&](Preferences&) { found = PresentFacts(); });
  LaunchIntoGarden(session);
  found.back() = FlowersInGarden();
  CheckFaults();
  session.Quit();
  if (CountTemporaryFiles(copy) > 0) throw PlayError("a temporary file outlived a start");
  return found;
}

/// For each fact found, the time at which the game had moved on from it; nothing for one that was still true.
std::array<std::optional<double>, kFacts.size()> OutdatedSince(const Facts& found, const std::vector<Report>& reports) {
  std::array<std::optional<double>, kFacts.size()> since;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const auto last = std::find_if(reports.rbegin(), reports.rend(), [&](auto& r) { return r.facts[i] == found[i]; });
    if (last == reports.rend()) throw PlayError(fmt::format("the game never had the {} {}", kFacts[i], found[i]));
    if (last != reports.rbegin()) since[i] = last.base()->time;
  }
  return since;
}

/// When the last whole frame began. A game that a busy machine has kept waiting since had no chance to save.
double LastWholeFrame(const std::vector<Report>& reports) {
  // The first report is the folder's, before any frame.
  return reports.size() < 3 ? 0 : reports[reports.size() - 2].time;
}

}  // namespace

void KillAgainAndAgain(int kills, std::uint64_t seed) {
  Random random(seed);
  Session session;
  PlatformOptions& platform = session.options().platform;
  const fs::path root = platform.dataFolder, dataFolder = root / "data", output = root / "reports";
  platform.dataFolder = dataFolder;
  platform.clock = nullptr;
  SetUpGarden(session, {.level = 12, .coins = 1e12, .crystals = 5000, .beds = {9, 9, 10, 11}, .pots = {12, 11}});
  platform.dataFolder = root / "copy";

  double oldest = 0;
  int midWrite = 0, boardChanged = 0;
  Facts found = FindProgress(session, dataFolder);
  for (int number = 1; number <= kills; ++number) {
    std::vector<Report> reports{{.facts = found}};
    const pid_t victim = StartVictim(dataFolder, random.Int(0, 1 << 30), output);
    std::this_thread::sleep_for(Seconds(random.Float(0, kLongestLife)));
    if (random.Chance(0.3f)) AwaitWrite(dataFolder);
    const double killed = Kill(victim);
    midWrite += CountTemporaryFiles(dataFolder) > 0;
    ReadReports(output, reports);
    boardChanged += reports.back().facts.back() != found.back();

    found = FindProgress(session, dataFolder);
    const auto since = OutdatedSince(found, reports);
    for (std::size_t i = 0; i < since.size(); ++i) {
      if (!since[i]) continue;
      oldest = std::max(oldest, killed - *since[i]);
      if (LastWholeFrame(reports) - *since[i] <= kLongestWaits[i]) continue;
      throw PlayError(fmt::format("kill {} lost {:.2f} s of play, and the {}\n had {}\n found {}", number,
                                  killed - *since[i], kFacts[i], fmt::join(reports.back().facts, ", "),
                                  fmt::join(found, ", ")));
    }
  }
  fmt::print("{} kills, {} in the middle of a write, {} after the flowers had changed; at most {:.2f} s of play lost\n",
             kills, midWrite, boardChanged, oldest);
}

void PlayUntilKilled(const fs::path& dataFolder, std::uint64_t seed) {
  Session session({.platform = {.dataFolder = dataFolder, .culture = "en-US", .language = "English"}, .seed = seed});
  PlatformOptions& platform = session.options().platform;
  platform.clock = nullptr;
  platform.files.sync = true;
  Random random(seed);
  Hands hands(session, random);
  for (;;) {
    if (!session.running()) {
      session.Launch();
      AddPersistent<Pacer>("Pacer");
    }
    const Screen screen = Screen::Look();
    if (Scenes::Get().activeName() == SceneNames::kPreload) {
      session.Step();
    } else if (screen.windowOpen && random.Chance(0.3f)) {
      session.Back();
    } else {
      hands.Play(screen);
    }
  }
}

}  // namespace pg::soak
