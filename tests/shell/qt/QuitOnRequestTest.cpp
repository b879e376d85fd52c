// A request to end that comes while the game is rewriting a top-ten table: the
// program ends within a second, with status 0, and the table is whole. The
// program runs in a child process that rewrites the table over and over.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include "base/Files.h"
#include "games/TopTenTable.h"
#include "shell/qt/QuitOnRequest.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TopTenTable Table(const std::string& prefix) {
  TopTenTable table;
  for (int i = 0; i < kTopTenPlaces; ++i)
    table[static_cast<std::size_t>(i)] = {prefix + std::to_string(i + 1), " " + std::to_string(1000 - i), " 0-1"};
  return table;
}

// The child: an event loop that rewrites the table at every turn; `hold` makes
// each rewrite also hold the loop that long, as a timed wait of the game does.
[[noreturn]] void RewriteForever(const std::filesystem::path& file, int ready, std::chrono::milliseconds hold) {
  int argc = 1;
  char name[] = "tavro-test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QuitOnRequest quit([] { std::_Exit(0); });
  const TopTenTable tables[] = {Table("Ann"), Table("Bob")};
  int turn = 0;
  QTimer rewrite;
  QObject::connect(&rewrite, &QTimer::timeout, [&] {
    WriteTopTen(file, tables[turn++ % 2]);
    std::this_thread::sleep_for(hold);
  });
  rewrite.start(0);
  QTimer::singleShot(0, [ready] { [[maybe_unused]] auto n = write(ready, "r", 1); });
  app.exec();
  std::_Exit(3);
}

struct Ended {
  bool exited = false;
  int status = -1;
  Clock::duration after{};
};

Ended TerminateAfter(const std::filesystem::path& file, std::chrono::milliseconds delay, std::chrono::milliseconds hold) {
  int ready[2];
  if (pipe(ready) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    RewriteForever(file, ready[1], hold);
  }
  close(ready[1]);
  char byte = 0;
  [[maybe_unused]] auto n = read(ready[0], &byte, 1);
  close(ready[0]);
  std::this_thread::sleep_for(delay);
  const Clock::time_point sent = Clock::now();
  kill(pid, SIGTERM);
  Ended ended;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() - sent > 5s) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return ended;
    }
    std::this_thread::sleep_for(2ms);
  }
  ended.after = Clock::now() - sent;
  ended.exited = WIFEXITED(status);
  ended.status = WEXITSTATUS(status);
  return ended;
}

void ExpectWholeTable(const std::filesystem::path& file) {
  const auto lines = ReadTextLines(file);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 30u);
  // Either whole table, as it reads back.
  const TopTenTable table = ParseTopTen(*lines);
  EXPECT_TRUE(table == ParseTopTen(TopTenLines(Table("Ann"))) || table == ParseTopTen(TopTenLines(Table("Bob"))))
      << (*lines)[0];
  // Nothing but the table is left in its folder: no temporary half of a rewrite.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(QuitOnRequest, TerminationDuringTableRewritesEndsAtOnceAndLeavesTheTableWhole) {
  TempDir dir;
  const auto file = dir / "An.dat";
  std::mt19937 random(12345);
  for (int round = 0; round < 12; ++round) {
    const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 30)(random));
    const Ended ended = TerminateAfter(file, delay, 0ms);
    ASSERT_TRUE(ended.exited) << "round " << round;
    EXPECT_EQ(ended.status, 0);
    EXPECT_LT(ended.after, 1s);
    ExpectWholeTable(file);
  }
}

TEST(QuitOnRequest, ALoopHeldByALongWaitStillEndsWithinASecond) {
  TempDir dir;
  const auto file = dir / "An.dat";
  const Ended ended = TerminateAfter(file, 50ms, 3000ms);
  ASSERT_TRUE(ended.exited);
  EXPECT_EQ(ended.status, 0);
  EXPECT_LT(ended.after, 1s);
  ExpectWholeTable(file);
}

}  // namespace
}  // namespace tavro::testing
