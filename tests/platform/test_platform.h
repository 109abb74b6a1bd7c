#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/platform.h"

namespace pg {

/// The folder of the tests' sample files, which the build links beside the programs.
inline std::filesystem::path SampleRecords() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_data" / "records";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::filesystem::path NewTemporaryFolder() {
  std::string pattern = testing::TempDir() + "petalgrove-XXXXXX";
  return mkdtemp(pattern.data());
}

/// A platform on a fresh folder and a simulated clock, without the game.
class PlatformFixture : public testing::Test {
 protected:
  PlatformFixture() {
    clock->SetZone("UTC");
    Restart();
  }

  ~PlatformFixture() override {
    platform.reset();
    std::filesystem::remove_all(folder);
  }

  void Restart(const std::string& culture = "en-US") {
    platform.reset();
    platform.emplace(PlatformOptions{.dataFolder = folder,
                                     .clock = clock,
                                     .culture = culture,
                                     .files = {.sync = false, .shouldFail = [this](FileOperation, std::string_view) {
                                                 return --operationsUntilFailure == 0;
                                               }}});
  }

  std::filesystem::path folder = NewTemporaryFolder();
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  /// Set to N, the Nth file operation from then on fails.
  int operationsUntilFailure = 0;
  std::optional<Platform> platform;
};

}  // namespace pg
