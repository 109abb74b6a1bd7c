#pragma once

#include <cstdint>
#include <filesystem>

namespace pg::soak {

/// Starts the game in a process of its own, lets it play, kills it at a random moment and checks what the next start
/// finds; so many times over on one data folder. Prints its figures, and throws at the first loss.
void KillAgainAndAgain(int kills, std::uint64_t seed);

/// That process. It plays at random by the real clock, on a disk that it waits for, and prints its progress as it goes.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dataFolder, std::uint64_t seed);

}  // namespace pg::soak
