#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace pg {

/// A few threads that take jobs in order, those that are wanted now before those done ahead. Jobs that have not begun
/// when the pool ends are dropped.
class WorkerPool {
 public:
  explicit WorkerPool(unsigned count) {
    while (threads_.size() < count) threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
  }

  template <class Function>
  auto Submit(Function function, bool ahead = false) {
    auto job = std::make_shared<std::packaged_task<decltype(function())()>>(std::move(function));
    auto result = job->get_future();
    const std::lock_guard lock(mutex_);
    (ahead ? later_ : jobs_).emplace_back([job] { (*job)(); });
    wake_.notify_one();
    return result;
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty() || !later_.empty(); }) && !stop.stop_requested()) {
      auto& queue = jobs_.empty() ? later_ : jobs_;
      const auto job = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::deque<std::function<void()>> later_;
  std::vector<std::jthread> threads_;
};

}  // namespace pg
