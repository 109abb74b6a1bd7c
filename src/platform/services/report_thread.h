#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pg {

/// Runs small jobs in order on a thread of its own.
class ReportThread {
 public:
  void Post(std::function<void()> job);
  void WaitUntilIdle();

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  /// The job being run stays at the front until it has ended.
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;
};

}  // namespace pg
