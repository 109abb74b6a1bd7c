#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string_view>

#include "playtest/session.h"

namespace pg {

/// Carries out a play script line by line. The first line that fails, or after which the game has reported a fault,
/// throws a `PlayError` with its number, the reason and what is on screen. `include` paths start at `folder`.
void PlayScript(Session& session, std::istream& script, std::ostream& output, const std::filesystem::path& folder);

/// Carries out a few lines from a test; `include` paths start at tests/play.
void Play(Session& session, std::string_view lines);

}  // namespace pg
