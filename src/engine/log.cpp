/*
 * Sends lines to standard error and to a capture, and gathers distinct faults until TakeFaults
 * empties the list. One mutex guards all of this state, including the lines inside the capture.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace pg {
namespace {

std::mutex mutex;  // Service threads log too.
bool logEnabled = false;
LogCapture* capture = nullptr;
std::vector<std::string> faults;

}  // namespace

void Log(std::string_view line) {
  const std::lock_guard lock(mutex);
  if (capture) capture->lines_.emplace_back(line);
  if (logEnabled) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SetLogEnabled(bool enabled) {
  const std::lock_guard lock(mutex);
  logEnabled = enabled;
}

void ReportFault(std::string_view what) {
  // Log locks the same mutex, which is not recursive, so this call must come before the lock. A
  // repeated fault is logged each time but listed once.
  Log(what);
  const std::lock_guard lock(mutex);
  if (std::ranges::find(faults, what) == faults.end()) faults.emplace_back(what);
}

std::vector<std::string> TakeFaults() {
  const std::lock_guard lock(mutex);
  return std::exchange(faults, {});
}

LogCapture::LogCapture() {
  const std::lock_guard lock(mutex);
  // There is one slot, so the capture built last receives the lines.
  capture = this;
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(mutex);
  capture = nullptr;
}

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(mutex);
  return static_cast<int>(
      std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace pg
