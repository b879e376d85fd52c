// The requests to end arrive through a pipe, and a process whose event loop
// never looks ends on its own. Each case runs in a child process, as signal
// handlers belong to the whole process.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/QuitSignals.h"

namespace tavro::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Ended {
  int status = -1;
  Clock::duration after{};
};

// Runs `child` in a fork and returns how it ended; the child's own checks give its exit status.
Ended InChild(const std::function<int()>& child) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) _exit(child());
  Ended ended;
  waitpid(pid, &ended.status, 0);
  ended.after = Clock::now() - start;
  return ended;
}

bool ReadableWithin(int fd, int milliseconds) {
  pollfd watch{fd, POLLIN, 0};
  return poll(&watch, 1, milliseconds) == 1;
}

TEST(QuitSignals, EachRequestReachesThePipeAndTheProcessLivesOn) {
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    const Ended ended = InChild([number] {
      if (!QuitSignals::Install(10s)) return 10;
      if (ReadableWithin(QuitSignals::ReadFd(), 0)) return 11;
      kill(getpid(), number);
      if (!ReadableWithin(QuitSignals::ReadFd(), 1000)) return 12;
      if (QuitSignals::Take() != number) return 13;
      if (QuitSignals::Take() != 0) return 14;
      return 0;
    });
    EXPECT_TRUE(WIFEXITED(ended.status)) << strsignal(number);
    EXPECT_EQ(WEXITSTATUS(ended.status), 0) << strsignal(number);
  }
}

TEST(QuitSignals, HangUpIgnoredByTheParentStaysIgnored) {
  const Ended ended = InChild([] {
    signal(SIGHUP, SIG_IGN);
    QuitSignals::Install(10s);
    kill(getpid(), SIGHUP);
    return ReadableWithin(QuitSignals::ReadFd(), 100) ? 1 : 0;
  });
  ASSERT_TRUE(WIFEXITED(ended.status));
  EXPECT_EQ(WEXITSTATUS(ended.status), 0);
}

TEST(QuitSignals, ABusyProgramEndsWithStatusZeroAfterTheGracePeriod) {
  const Ended ended = InChild([] {
    QuitSignals::Install(300ms);
    kill(getpid(), SIGTERM);
    // Never looks at the pipe, as during a long timed wait.
    std::this_thread::sleep_for(10s);
    return 7;
  });
  ASSERT_TRUE(WIFEXITED(ended.status));
  EXPECT_EQ(WEXITSTATUS(ended.status), 0);
  EXPECT_LT(ended.after, 1s);
}

TEST(QuitSignals, PrivateFoldersGoAlsoWhenTheGracePeriodEndsTheProgram) {
  const std::filesystem::path base = std::filesystem::temp_directory_path() / ("tavro-quit-" + std::to_string(getpid()));
  const std::filesystem::path kept = base / "kept", removed = base / "removed", forgotten = base / "forgotten";
  for (const auto& folder : {kept, removed, forgotten}) std::filesystem::create_directories(folder / "inside");
  const Ended ended = InChild([&] {
    QuitSignals::Install(200ms);
    QuitSignals::RemoveAtQuit(removed);
    QuitSignals::RemoveAtQuit(forgotten);
    QuitSignals::Forget(forgotten);
    kill(getpid(), SIGTERM);
    std::this_thread::sleep_for(10s);
    return 7;
  });
  ASSERT_TRUE(WIFEXITED(ended.status));
  EXPECT_EQ(WEXITSTATUS(ended.status), 0);
  EXPECT_FALSE(std::filesystem::exists(removed));
  EXPECT_TRUE(std::filesystem::exists(forgotten / "inside"));
  EXPECT_TRUE(std::filesystem::exists(kept / "inside"));
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace tavro::testing
