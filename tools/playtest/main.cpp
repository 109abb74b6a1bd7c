/*
 * Plays one script in one session, then quits the game and reports any failure on the error stream
 * with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/script.h"

int main(int argc, char** argv) {
  using namespace pg;
  SessionOptions options;
  std::filesystem::path file;
  CLI::App command("Plays the game from a script, without a window.", "playtest");
  command.add_option("--data-dir", options.platform.dataFolder, "Where the game is saved")->required();
  command.add_option("--cloud-dir", options.platform.cloudFolder, "Where the cloud copy is kept");
  command.add_option("--seed", options.seed, "The seed of the game's randomness");
  command.add_option("script", file, "The script, or - for standard input")->required();

  try {
    command.parse(argc, argv);
    std::ifstream script(file);
    // The name is checked before the session is made, so a wrong path fails at once. `-` is no
    // file, so its failed open does not count.
    if (file != "-" && !script) throw std::runtime_error("cannot read " + file.string());
    Session session(options);
    // Includes are looked up beside the script; with `-` the folder is empty, which means the
    // working directory.
    PlayScript(session, file == "-" ? std::cin : script, std::cout, file.parent_path());
    session.Quit();
    // A save that failed on quitting fails the run too, even if every line passed.
    if (session.unsavedQuit()) throw std::runtime_error(*session.unsavedQuit());
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
