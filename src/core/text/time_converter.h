#pragma once

#include <string>

/// Timer texts from seconds. Each part is truncated and has at least two digits; a time that has run out shows zeros.
namespace pg::TimeConverter {

/// "01:02:05"
std::string ConvertTimeWithHours(float time);
/// "62:05"
std::string ConvertTimeWithoutHours(float time);
/// Days, hours and minutes in the player's language.
std::string ConvertTimeWithDays(float time);

}  // namespace pg::TimeConverter
