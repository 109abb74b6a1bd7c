/*
 * Runs queued jobs one at a time on a thread that the first Post starts; one mutex guards the
 * queue, and one condition wakes both the worker and whoever waits for the queue to empty.
 */
#include "platform/services/report_thread.h"

namespace pg {

void ReportThread::Post(std::function<void()> job) {
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void ReportThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty(); });
}

void ReportThread::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    const auto job = std::move(jobs_.front());
    // Unlocked while the job runs, so that it may itself post and other callers need not wait for
    // it.
    lock.unlock();
    job();
    lock.lock();
    jobs_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace pg
