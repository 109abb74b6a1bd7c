#pragma once

#include <string>

namespace pg {

/// Hands a web or mail link to the system's opener. False for any other kind of link, or when there is no opener.
bool OpenWithSystem(const std::string& url);

}  // namespace pg
