/*
 * Runs each web request on a thread of its own, with one curl transfer inside it. Get starts the
 * thread, Fetch sets the transfer up, and Perform drives it until it ends or a stop is requested.
 * The callback gets a whole reply or an empty one with status 0, and is skipped once a stop is
 * requested.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <memory>
#include <stop_token>

namespace pg {
namespace {

// An upper bound for one wait; activity on the transfer or a wake-up ends it sooner.
constexpr int kPollMilliseconds = 1000;

// Taking fewer bytes than were offered makes curl fail the transfer, so a body past the limit ends
// as an empty reply and not as a cut-off one.
std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > HttpClient::kMaxBodyBytes) return 0;
  body.append(data, size);
  return size;
}

// The multi interface is used for one transfer because only it can be woken when the game quits.
bool Perform(CURL* transfer, std::stop_token stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi) return false;
  // Declared after the handle, so it is destroyed first and cannot wake a handle that has been
  // cleaned up.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), transfer);
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  // A transfer that was stopped midway has left no message, so it counts as not completed.
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
  const bool completed = outcome && outcome->msg == CURLMSG_DONE && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(multi.get(), transfer);
  return completed;
}

HttpReply Fetch(const std::string& url, std::chrono::milliseconds timeout, std::stop_token stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  if (!transfer) return {};
  HttpReply reply;
  curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  // Keeps curl from using signals for time-outs, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
  // A name look-up that hangs must not outlast the time-out.
  curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &reply.body);
  // Part of a body may have arrived by now; returning a fresh reply drops it.
  if (!Perform(transfer.get(), stop)) return {};
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  return reply;
}

}  // namespace

void HttpClient::Get(std::string url, std::chrono::milliseconds timeout, std::function<void(HttpReply)> done) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  // Removing a request joins its thread, which is brief because the flag is the last thing that
  // thread sets.
  requests_.remove_if([](const Request& request) { return request.finished.load(); });
  ++requestsMade_;
  Request& request = requests_.emplace_back();
  // The thread keeps a reference to the flag, which holds because list elements do not move when
  // others come or go.
  request.thread = std::jthread(
      [url = std::move(url), timeout, done = std::move(done), &finished = request.finished](std::stop_token stop) {
        HttpReply reply = Fetch(url, timeout, stop);
        if (!stop.stop_requested()) done(std::move(reply));
        finished = true;
      });
}

}  // namespace pg
