#pragma once

#include <string>
#include <string_view>

namespace pg {

/// Hands a web or mail link to the system's opener. False for any other kind of link, or when there is no opener.
bool OpenWithSystem(const std::string& url);

/// Percent-encodes a text for use inside a link.
std::string EscapeUrl(std::string_view text);

}  // namespace pg
