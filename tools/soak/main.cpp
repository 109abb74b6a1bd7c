/*
 * Runs the soak test from the command line: rounds of random play with consecutive seeds, or the
 * test that kills the running game, or the hidden `victim` command that serves it. A failed round
 * is reported with the command that replays it, and the next seed follows. Crashes and hangs end
 * the process instead, after a signal handler has printed the seed and action from two globals.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "soak/kills.h"
#include "soak/round.h"

// A sanitizer's report then ends in the signal handler below, like any other crash.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace pg::soak {
namespace {

struct Options {
  std::uint64_t seed = 0;
  long actions = 100'000;
  long roundLength = 2000;
  bool narrate = false;
  std::string shot;
};

/// A round that takes longer than this hangs.
constexpr unsigned kLongestRoundSeconds = 900;

// Global because a signal handler is given nothing but the signal's number.
std::uint64_t currentSeed = 0;
const Round* currentRound = nullptr;

// Formats into a fixed buffer, cutting off what does not fit, and uses `write`, so the line needs
// neither the heap nor a stream. Raising the signal again with its default action lets the process
// end as the crash would have ended it.
void OnCrash(int signal) {
  char line[100];
  const auto end = fmt::format_to_n(line, sizeof line, "seed {}, action {}: signal {}\n", currentSeed,
                                    currentRound ? currentRound->actionsPlayed() : 0, signal);
  [[maybe_unused]] const auto written = write(STDERR_FILENO, line, end.out - line);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// Returns the number of rounds that failed.
int PlayRounds(const Options& options) {
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGALRM}) {
    // A sanitizer's own handler says more, and aborts afterwards.
    struct sigaction present {};
    // With no new action given, this just reads the present one.
    sigaction(signal, nullptr, &present);
    if (present.sa_handler == SIG_DFL) std::signal(signal, OnCrash);
  }
  Coverage coverage;
  long played = 0;
  int failures = 0;
  // The total is looked at between rounds, so the last one may overshoot it.
  for (currentSeed = options.seed; played < options.actions; ++currentSeed) {
    Round round(currentSeed, coverage, options.narrate);
    currentRound = &round;
    // Replaces the alarm of the round before. When it runs out, SIGALRM reaches `OnCrash`, which
    // names the round that hung.
    alarm(kLongestRoundSeconds);
    try {
      round.Play(options.roundLength);
    } catch (const std::exception& error) {
      ++failures;
      std::cerr << fmt::format("seed {}, action {} ({}): {}\n  replay: soak --seed {} --round {} --replay\n",
                               currentSeed, round.actionsPlayed(), round.start().name, error.what(), currentSeed,
                               options.roundLength);
      if (options.narrate) std::cout << round.session().See();
      if (!options.shot.empty() && round.session().running()) round.session().Shot(options.shot);
    }
    played += round.actionsPlayed();
    round.session().Quit();
    // Cleared before the round is destroyed, so that `OnCrash` does not follow a dangling pointer.
    currentRound = nullptr;
  }
  if (!options.narrate) {
    for (const auto& [place, actions] : coverage) fmt::print("{:9} {}\n", actions, place);
  }
  // The coverage also lists windows that were seen to exist but did not open, with a count of 0.
  const auto reached = std::ranges::count_if(coverage, [](const auto& place) { return place.second > 0; });
  // The loop has already stepped past the last seed: from seed 7, three rounds end at 10.
  fmt::print("{} actions in {} rounds on {} of {} scenes and windows; {} rounds failed\n", played,
             currentSeed - options.seed, reached, coverage.size(), failures);
  return failures;
}

}  // namespace
}  // namespace pg::soak

int main(int argc, char** argv) {
  using namespace pg::soak;
  Options options;
  int kills = 0;
  std::filesystem::path dataFolder;
  CLI::App command("Plays the game at random and checks that it holds.", "soak");
  command.add_option("--seed", options.seed, "The seed of the first round; each further round takes the next");
  command.add_option("--actions", options.actions, "How many actions to play in all")->capture_default_str();
  command.add_option("--round", options.roundLength, "How many to play from one starting save")->capture_default_str();
  command.add_flag("--replay", options.narrate, "Play one round and print each action");
  command.add_option("--shot", options.shot, "Save the screen on which a round fails")->type_name("FILE.png");
  command.add_option("--kills", kills, "Instead, kill the running game so many times");
  CLI::App* victim = command.add_subcommand("victim")->group("");
  victim->add_option("folder", dataFolder)->required();

  try {
    command.parse(argc, argv);
    // Does not return, so the options below do not matter to a victim.
    if (*victim) PlayUntilKilled(dataFolder, options.seed);
    // A round plays at least one action, so the loop in `PlayRounds` stops after the first.
    if (options.narrate) options.actions = 1;
    if (kills == 0) return PlayRounds(options) == 0 ? 0 : 1;
    KillAgainAndAgain(kills, options.seed);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "soak: " << error.what() << '\n';
    return 1;
  }
}
