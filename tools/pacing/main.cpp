/*
 * Turns the command line into one pacing run and its verdict into the exit code: 0 when on pace, 1
 * when not or when an error stopped it. Each subcommand's callback runs its bot from within
 * `parse` and leaves the result in `onPace`.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "core/game_limits.h"
#include "pacing/delivery_bot.h"
#include "pacing/event_bot.h"
#include "pacing/garden_bot.h"

int main(int argc, char** argv) {
  using namespace pg;
  CLI::App command("Has a bot play the game without a window, and prints how long it takes.", "pacing");
  // Exactly one subcommand is needed. The fallthrough lets `--seed` stand after its name as well,
  // and is set before the subcommands are added because they inherit it then.
  command.require_subcommand(1)->fallthrough();
  std::uint64_t seed = 1;
  command.add_option("--seed", seed, "The seed of the game's randomness");
  bool onPace = true;

  GardenRun run;
  CLI::App& garden = *command.add_subcommand("garden", "The play time to each level of the garden");
  garden.add_flag("--new-table", run.newTable, "Play with the second balance table");
  garden.add_option("--from", run.firstLevel, "The level to start at")->check(CLI::Range(1, Limits::kFlowerLevels));
  garden.add_option("--to", run.lastLevel, "The level to stop at")->check(CLI::Range(1, Limits::kFlowerLevels));
  garden.add_flag("--taps", run.taps, "Tap the best potted flower whenever there is nothing else to do");
  garden.add_option("--step", run.step, "Seconds of one frame")->check(CLI::Range(0.01, 0.25));
  garden.callback([&] {
    // The seed belongs to the outer command and is known only once parsing is done, so it is
    // copied here.
    run.seed = seed;
    onPace = ReportGardenPacing(run, std::cout);
  });

  command.add_subcommand("delivery", "The stars of each delivery level with no, earned and all upgrades")
      ->callback([&] { onPace = FlowerDelivery::ReportDeliveryPacing(std::cout, seed); });

  std::string eventName;
  CLI::App& events = *command.add_subcommand("events", "The play time to each level of the events");
  events.add_option("--event", eventName, "Only this one: Fruit, Cactus, Mushroom or Vegetable");
  events.callback([&] { onPace = ReportEventPacing(eventName, seed, std::cout); });

  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "pacing: " << error.what() << '\n';
    return 1;
  }
  return onPace ? 0 : 1;
}
