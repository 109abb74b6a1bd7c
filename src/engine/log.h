#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pg {

/// Writes a line to standard error while the log is switched on.
void Log(std::string_view line);
void SetLogEnabled(bool enabled);

/// Reports a mistake in the game's own data or wiring, such as missing art. The game goes on; a play script fails.
void ReportFault(std::string_view what);
/// The distinct faults reported since the last call.
std::vector<std::string> TakeFaults();

/// Collects the log lines written while it lives, whether or not the log is on.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// How many of the lines contain `text`.
  int Count(std::string_view text) const;

 private:
  friend void Log(std::string_view line);
  std::vector<std::string> lines_;
};

}  // namespace pg
