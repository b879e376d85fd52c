// Writers killed at random moments and writers racing each other: after every
// trial the file holds the whole old or the whole new content.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>

#include "base/Files.h"
#include "games/TopTenTable.h"
#include "shell/Settings.h"
#include "tests/faults/FaultFixture.h"

namespace tavro::testing {
namespace {

constexpr int kTrials = 250;
// Enough for every trial on a slow disk; a hang shows as a failure, not a stuck run.
constexpr auto kTimeBudget = std::chrono::seconds(90);

TopTenTable Table(const std::string& prefix, int entries) {
  TopTenTable table;
  for (int i = 0; i < entries; ++i)
    table[i] = {prefix + std::to_string(i + 1) + std::string(static_cast<std::size_t>(i), 'x'),
                TopTenScoreText(1000.0 * (entries - i)), TopTenTag(i + 1)};
  return table;
}

struct KillReport {
  int trials = 0;
  int interrupted = 0;  // trials that left a temporary: the kill came mid-write
  std::string wrong;    // the first content that was neither old nor new
};

// Forks a child that writes `first` and `second` in turn forever, kills it with
// SIGKILL after a random delay, and checks what the file holds.
KillReport KillWhileWriting(const std::filesystem::path& file, const std::function<bool(bool)>& write,
                            const std::string& firstBytes, const std::string& secondBytes) {
  KillReport report;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 6000);
  const auto deadline = std::chrono::steady_clock::now() + kTimeBudget;
  while (report.trials < kTrials && std::chrono::steady_clock::now() < deadline) {
    const pid_t child = ::fork();
    if (child < 0) break;
    if (child == 0) {
      for (bool which = false;; which = !which) write(which);
    }
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ++report.trials;
    const FileBytes now = ReadFileBytes(file, 1 << 16);
    if (now.state != FileState::Read || (now.bytes != firstBytes && now.bytes != secondBytes)) {
      if (report.wrong.empty()) report.wrong = "trial " + std::to_string(report.trials) + ": \"" + now.bytes + "\"";
    }
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      if (IsTemporaryOf(entry.path().filename().string(), file.filename().string())) {
        ++report.interrupted;
        break;
      }
  }
  return report;
}

class InterruptedWrite : public FaultTest {};

TEST_F(InterruptedWrite, KilledTableWriterLeavesTheWholeOldOrNewTable) {
  const auto file = dir / "An.dat";
  const TopTenTable shortTable = Table("Ann", 3), longTable = Table("Bob", 10);
  ASSERT_TRUE(WriteTopTen(file, shortTable));
  const KillReport report =
      KillWhileWriting(file, [&](bool which) { return WriteTopTen(file, which ? longTable : shortTable); },
                       JoinTextLines(TopTenLines(shortTable)), JoinTextLines(TopTenLines(longTable)));
  EXPECT_EQ(report.wrong, "");
  EXPECT_GE(report.trials, 200);
  std::cout << report.trials << " kills, " << report.interrupted << " in the middle of a write\n";

  // The next write clears what the killed writers left.
  ASSERT_TRUE(WriteTopTen(file, longTable));
  EXPECT_EQ(Names(), std::vector<std::string>{"An.dat"});
}

TEST_F(InterruptedWrite, KilledSettingsWriterLeavesTheWholeOldOrNewSettings) {
  ASSERT_TRUE(WriteSettings(dir, {1, 1}));
  const KillReport report =
      KillWhileWriting(dir / "game.dat", [&](bool which) { return WriteSettings(dir, {which ? 0 : 1, 1}); },
                       "1,1,0\r\n", "0,1,0\r\n");
  EXPECT_EQ(report.wrong, "");
  EXPECT_GE(report.trials, 200);
  std::cout << report.trials << " kills, " << report.interrupted << " in the middle of a write\n";
  ASSERT_TRUE(WriteSettings(dir, {0, 0}));
  EXPECT_EQ(Names(), std::vector<std::string>{"game.dat"});
}

TEST_F(InterruptedWrite, TwoCopiesWritingOneTableNeverMixTheirContents) {
  // Two copies of the game (or both volumes in one folder) finish a game at once.
  const auto file = dir / "An.dat";
  const TopTenTable initial = Table("Old", 10);
  const TopTenTable tables[2] = {Table("Ann", 4), Table("Bob", 9)};
  ASSERT_TRUE(WriteTopTen(file, initial));
  const std::string allowed[3] = {JoinTextLines(TopTenLines(initial)), JoinTextLines(TopTenLines(tables[0])),
                                  JoinTextLines(TopTenLines(tables[1]))};
  constexpr int kWrites = 300;

  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = ::fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) {
      int failed = 0;
      for (int k = 0; k < kWrites; ++k) failed += WriteTopTen(file, tables[i]) ? 0 : 1;
      ::_exit(failed == 0 ? 0 : 1);
    }
  }
  // Meanwhile the table is read as the top-ten form reads it.
  int reads = 0;
  std::string wrong;
  const auto deadline = std::chrono::steady_clock::now() + kTimeBudget;
  int status[2] = {0, 0};
  bool ended[2] = {false, false};
  while (!(ended[0] && ended[1]) && std::chrono::steady_clock::now() < deadline) {
    const FileBytes now = ReadFileBytes(file, 1 << 16);
    ++reads;
    if (now.bytes != allowed[0] && now.bytes != allowed[1] && now.bytes != allowed[2] && wrong.empty())
      wrong = "read " + std::to_string(reads) + ": " + std::to_string(now.bytes.size()) + " bytes";
    for (int i = 0; i < 2; ++i)
      if (!ended[i]) ended[i] = ::waitpid(children[i], &status[i], WNOHANG) == children[i];
  }
  for (int i = 0; i < 2; ++i) {
    if (!ended[i]) {  // out of time
      ::kill(children[i], SIGKILL);
      ::waitpid(children[i], &status[i], 0);
    }
    EXPECT_TRUE(WIFEXITED(status[i]) && WEXITSTATUS(status[i]) == 0) << "every write of both copies succeeds";
  }
  EXPECT_EQ(wrong, "");
  const std::string last = ReadFileBytes(file, 1 << 16).bytes;
  EXPECT_TRUE(last == allowed[1] || last == allowed[2]);
  EXPECT_EQ(Names(), std::vector<std::string>{"An.dat"});
}

}  // namespace
}  // namespace tavro::testing
