#pragma once

#include <string>
#include <string_view>
#include <vector>

// What some scripts need beyond the Unicode rules for direction and line breaks. All texts are valid UTF-8.

namespace pg {

bool HasRightToLeftLetters(std::string_view text);

/// Sets each number apart together with its sign and suffix ("+10%", "-0.5", "1.2K"), so that it reads inside a
/// right-to-left sentence as it does on its own. Span marks are left as they are.
std::string IsolateNumbers(const std::string& text);

/// The pieces of a text that a line should not break inside: Korean words, Japanese phrases up to their particle and
/// short Thai clauses. Other texts have none.
std::vector<std::string_view> UnbreakablePhrases(std::string_view text);

}  // namespace pg
