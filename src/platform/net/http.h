#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <thread>

namespace pg {

/// What a web request brought back.
struct HttpReply {
  /// 0 when no whole reply arrived: no connection, too slow or too large.
  int status = 0;
  std::string body;

  bool Succeeded() const { return status >= 200 && status <= 298; }
};

/// Makes web requests off the main thread. Destroying it abandons the requests under way, unanswered.
class HttpClient {
 public:
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

  /// `done` is called on the request's own thread.
  void Get(std::string url, std::chrono::milliseconds timeout, std::function<void(HttpReply)> done);

  int requestsMade() const { return requestsMade_; }

 private:
  struct Request {
    std::atomic<bool> finished = false;
    std::jthread thread;
  };

  std::list<Request> requests_;
  int requestsMade_ = 0;
};

}  // namespace pg
