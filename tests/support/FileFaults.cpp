/*
 * Helpers that cause file faults. FileSizeLimit lowers the soft RLIMIT_FSIZE and ignores SIGXFSZ
 * while it lives, and restores both when destroyed. InChild forks and runs the body in the child,
 * which sends its text result through a pipe. The parent reads until end of file or a deadline,
 * then reaps the child and turns the outcome into a message.
 */
#include "tests/support/FileFaults.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace tavro::testing {

namespace {

constexpr unsigned kNobody = 65534;

}  // namespace

bool RunningAsRoot() { return ::geteuid() == 0; }

// A process that is not root is already bound by file permissions, so it keeps its own id.
unsigned UnprivilegedUser() { return RunningAsRoot() ? kNobody : ::geteuid(); }

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // Past the limit the kernel also sends SIGXFSZ, which would end the test.
  oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &old_);
  rlimit limit = old_;
  // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft limit
  // back.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  ::signal(SIGXFSZ, oldHandler_);
}

std::string InChild(const std::function<std::string()>& body, int seconds, bool unprivileged) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(channel[0]);
    std::string result;
    // The group is dropped before the user, because after setuid the process may no longer change
    // its group.
    if (unprivileged && RunningAsRoot() && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      result = "cannot become an unprivileged user";
    if (result.empty()) result = body();
    // A nonempty marker tells success apart from a child that wrote nothing; the parent maps "ok"
    // to "".
    if (result.empty()) result = "ok";
    for (std::size_t done = 0; done < result.size();) {
      const ssize_t n = ::write(channel[1], result.data() + done, result.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);  // no test framework teardown in the child
  }
  ::close(channel[1]);
  std::string result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool hung = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      hung = true;
      break;
    }
    pollfd wait{channel[0], POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    // An interrupted poll retries, and the time left is worked out again.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      // Only a timeout counts as hung; any other poll failure just ends the reading.
      hung = ready == 0;
      break;
    }
    char buffer[512];
    const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(channel[0]);
  // The hung child is killed first so that waitpid cannot block. The loop then reaps the child
  // even through signals.
  if (hung) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (hung) return "hung for more than " + std::to_string(seconds) + " s";
  if (WIFSIGNALED(status)) return "child died of signal " + std::to_string(WTERMSIG(status));
  if (result == "ok") return "";
  return result.empty() ? "child ended without a result" : result;
}

}  // namespace tavro::testing
