// The top-ten table and the settings on disks that refuse them: a read-only
// folder, a table without read permission, a full disk, a FIFO under a data
// file's name. The files stay whole and the player is told when they were not
// written or could not be read.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/Files.h"
#include "games/TopTen.h"
#include "shell/Settings.h"
#include "tests/support/FileFaults.h"
#include "tests/support/GamesFixture.h"

namespace tavro::testing {
namespace {

namespace fs = std::filesystem;

// Two entries of three CRLF lines each (a name, a space-led score and a space-led tag), as the
// table file holds them.
const std::string kTable = "Ann\r\n 900\r\n 0-1\r\nBob\r\n 800\r\n 0-1\r\n";
// The fake host logs each message to the player as one line starting with "message ".
const std::string kReadError = "message File Error: The top ten table could not be read.";
const std::string kTableNotSaved = "message File Error: The top ten table could not be saved.";
const std::string kSettingsNotSaved = "message File Error: The settings could not be saved.";

// The fake host, but the settings go to a real file.
class DiskHost : public FakeHost {
 public:
  explicit DiskHost(fs::path directory) : directory_(std::move(directory)) {}
  // Logs the call as the fake host does, then writes a real settings file; the real write's result
  // is returned, so a failed write reaches the engine.
  bool WriteSettings(int soundsOn, int musicOn) override {
    FakeHost::WriteSettings(soundsOn, musicOn);
    return tavro::WriteSettings(directory_, {soundsOn, musicOn});
  }

 private:
  fs::path directory_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // Lines joined by " | ", with nothing before the first.
  for (const auto& line : lines) text += (text.empty() ? "" : " | ") + line;
  return text;
}

class DiskFaults : public GamesTest {
 protected:
  // The folder is made fully open both before and after each test, so a test that left it
  // read-only does not stop files being created or removed.
  DiskFaults() { fs::permissions(dir, fs::perms(0777)); }
  ~DiskFaults() override { fs::permissions(dir, fs::perms(0777)); }

  // A scoring game over with the Animals table, then the Sounds and Music toggles;
  // what the player was told, one line.
  std::string PlayAndToggle(TopTen& table, DiskHost& settingsHost) {
    // Ends a game scoring 5000 and supplies "me" as the name asked for; opening the table is where
    // the test expects the failed save to be reported.
    GameOverWith(5000);
    names = {"me"};
    table.Open();
    // A second Engine on the settings host; its toggles are what write the settings file.
    Engine options(settingsHost, Volume1());
    options.ApplySettings(1, 1);
    options.ToggleSounds();
    options.ToggleMusic();
    // Table messages, then " / ", then settings messages.
    return Joined(host.Lines({"message"})) + " / " + Joined(settingsHost.Lines({"message"}));
  }
};

TEST_F(DiskFaults, ReadOnlyFolderKeepsBothFilesAndSaysSo) {
  Put("An.dat", kTable);
  Put("game.dat", "1,1,0\r\n");
  // With 0555 the folder can be read and listed, but nothing in it can be created or replaced.
  fs::permissions(dir, fs::perms(0555));
  const std::string told = InChild(
      [&] {
        DiskHost settingsHost(dir);
        const std::string said = PlayAndToggle(topTen, settingsHost);
        const std::string expected = kTableNotSaved + " / " + kSettingsNotSaved;
        // An empty result means the expected messages; otherwise what was said is passed out to
        // appear in the failure.
        return said == expected ? "" : said;
      },
      20, true);
  EXPECT_EQ(told, "");
  EXPECT_EQ(Bytes("An.dat"), kTable);
  EXPECT_EQ(Bytes("game.dat"), "1,1,0\r\n");
}

TEST_F(DiskFaults, TableWithoutReadPermissionIsToldAndLeftAlone) {
  Put("An.dat", kTable);
  // With no permission bits the table cannot be opened for reading; the game must say so and leave
  // the file as it was.
  fs::permissions(dir / "An.dat", fs::perms::none);
  const std::string told = InChild(
      [&] {
        GameOverWith(5000);
        names = {"me"};
        topTen.Open();
        const std::string said = Joined(host.Lines({"message", "form"}));
        return said == kReadError ? "" : said;
      },
      20, true);
  EXPECT_EQ(told, "");
  // Read permission is restored so that the test itself can read the bytes back.
  fs::permissions(dir / "An.dat", fs::perms(0644));
  EXPECT_EQ(Bytes("An.dat"), kTable);
}

TEST_F(DiskFaults, FifoNamedLikeADataFileHoldsNothingUp) {
  // A FIFO opened for reading normally waits for a writer, so the test passes only if reading the
  // settings and the table both return.
  ASSERT_EQ(::mkfifo((dir / "An.dat").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((dir / "game.dat").c_str(), 0644), 0);
  const std::string told = InChild([&] {
    const Settings settings = ReadSettings(dir);
    // A settings file that cannot be read gives sounds and music both on.
    if (settings.soundsOn != 1 || settings.musicOn != 1) return std::string("settings not read as both on");
    GameOverWith(5000);
    topTen.Open();
    const std::string said = Joined(host.Lines({"message", "form"}));
    return said == kReadError ? std::string() : said;
  });
  EXPECT_EQ(told, "");
  // The FIFO is still there, not replaced by a written table.
  EXPECT_TRUE(fs::is_fifo(dir / "An.dat"));
}

TEST_F(DiskFaults, FullDiskKeepsBothFilesAndSaysSo) {
  if (!RunningAsRoot()) GTEST_SKIP() << "skipped: a full disk is made as a small tmpfs, which only root can mount";
  const fs::path disk = dir / "disk";
  fs::create_directories(disk);
  // A 64 KiB tmpfs that any user may write, made fresh for this test.
  if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") != 0)
    GTEST_SKIP() << "skipped: cannot mount a tmpfs here (" << std::strerror(errno) << ")";
  struct Unmount {
    fs::path at;
    // A lazy detach on every way out of the test, failed assertions included.
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};

  ASSERT_TRUE(WriteTextLines(disk / "An.dat", SplitTextLines(kTable)));
  ASSERT_TRUE(tavro::WriteSettings(disk, {1, 1}));
  {
    // Fill every block that is left.
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Writes 4 KiB blocks until a write or a flush fails, that is, until the disk is full.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  // A table on the full disk, sharing the fixture's engine and host.
  TopTen full(engine, host, disk);
  DiskHost settingsHost(disk);
  EXPECT_EQ(PlayAndToggle(full, settingsHost), kTableNotSaved + " / " + kSettingsNotSaved);
  EXPECT_EQ(ReadFileBytes(disk / "An.dat", 1 << 16).bytes, kTable);
  EXPECT_EQ(ReadFileBytes(disk / "game.dat", 1 << 16).bytes, "1,1,0\r\n");
  // No temporary of either file may remain after the failed writes.
  for (const auto& entry : fs::directory_iterator(disk))
    EXPECT_FALSE(IsTemporaryOf(entry.path().filename().string(), "An.dat") ||
                 IsTemporaryOf(entry.path().filename().string(), "game.dat"))
        << "no half-written temporary is left on the full disk";
}

}  // namespace
}  // namespace tavro::testing
