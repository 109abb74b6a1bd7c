#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace pg {

/// Carries work from any thread to the main thread, which runs it at the start of its next frame.
class Mailbox {
 public:
  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
  }

  void Deliver() {
    std::unique_lock lock(mutex_);
    const auto batch = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& work : batch) work();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace pg
