/*
 * Passes web and mail links to xdg-open as a child process. The link travels as a plain argument
 * with no shell in between, so its characters keep their literal meaning.
 */
#include "platform/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace pg {

bool OpenWithSystem(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) return false;
  std::string program = "xdg-open";
  std::string argument = url;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  // The opener has started; whether it managed to open the link is not known here.
  return true;
}

}  // namespace pg
