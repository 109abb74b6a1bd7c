/*
 * Parses the command line, opens the window and runs one game in it. The options are read before
 * the window exists, so a bad argument or a call for help ends the program without opening one.
 * The window's loop calls into the game for frames, pauses and idle turns. When it returns,
 * progress that could not be saved is raised as an error like any other, and ends with exit status
 * 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/application.h"
#include "engine/desktop/window.h"
#include "platform/build_settings.h"

namespace {

constexpr int kLargestSide = 8192;

/// An empty name would pass for a folder not given, and so for the player's own.
const CLI::Validator kSomeFolder(
    [](const std::string& name) { return name.empty() ? "an empty name is no folder" : std::string(); }, "");

pg::Vec2 ParseSize(const std::string& text) {
  int width = 0, height = 0;
  char rest = 0;
  // The %c looks for trailing text: "540x960" fills two fields and passes, "540x960a" fills three
  // and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < 1 ||
      std::max(width, height) > kLargestSide) {
    throw std::runtime_error("--size takes a width and a height, such as 540x960");
  }
  return pg::Vec2{width, height};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pg;
  PlatformOptions platform;
  std::optional<Vec2> size;
  CLI::App command("An idle-merge gardening game.", "petalgrove");
  command.add_option("--data-dir", platform.dataFolder, "Where the game is saved")
      ->type_name("DIR")
      ->check(kSomeFolder);
  command.add_option("--cloud-dir", platform.cloudFolder, "Where the cloud copy is kept")
      ->type_name("DIR")
      ->check(kSomeFolder);
  command
      .add_option_function<std::string>(
          "--size", [&size](const std::string& text) { size = ParseSize(text); }, "The size of the window")
      ->type_name("WxH");
  command.set_version_flag("--version", fmt::format("{} {}", BuildSettings::kProductName, BuildSettings::kAppVersion));

  try {
    command.parse(argc, argv);
    DesktopWindow window(BuildSettings::kProductName, size);
    // Declared after the window, so that it is destroyed before it.
    Application game(std::move(platform), {.seed = std::random_device()(), .sound = true});
    window.SetIcon(LoadSprite("ui/blossom"));
    window.Run({.step = [&](float seconds) { game.Step(seconds); },
                .setPaused = [&](bool paused) { game.SetPaused(paused); },
                .idle = [&] { game.Idle(); }});
    if (const std::optional<std::string> unsaved = game.Quit()) throw std::runtime_error(*unsaved);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive here. CLI::Success is a std::exception too, so it has to be
    // caught first.
    return command.exit(request);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "petalgrove: %s\n", error.what());
    return 1;
  }
}
