/*
 * Answers HTTP requests inside the test process: the constructor listens on a free port and
 * publishes it in url, and a thread sends the fixed reply and keeps the latest request under a
 * mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace pg {

/// A web server on the loopback address with one reply for every request. Without a body it never answers.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::optional<std::string> body, int status = 200) {
    // The port stays zero, so the system picks one, and getsockname reads it back for url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
    listen(socket_, 4);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    if (!body) return;
    const auto reply = fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body->size(), *body);
    thread_ = std::thread([this, reply] { Serve(reply); });
  }

  ~LoopbackServer() {
    // On Linux this makes a blocked accept fail, which ends Serve. Joining first would wait
    // forever.
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(socket_);
  }

  std::string lastRequest() {
    const std::lock_guard lock(mutex_);
    return lastRequest_;
  }

  std::string url;

 private:
  void Serve(const std::string& reply) {
    for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
      char request[4096] = {};
      // The last byte stays zero, so the buffer can be read as a string.
      recv(client, request, sizeof request - 1, 0);
      const std::lock_guard lock(mutex_);
      lastRequest_ = request;
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::mutex mutex_;
  std::string lastRequest_;
  std::thread thread_;
};

}  // namespace pg
