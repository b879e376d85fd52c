#include <gtest/gtest.h>

#include "shell/Settings.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

bool operator==(const Settings& a, const Settings& b) { return a.soundsOn == b.soundsOn && a.musicOn == b.musicOn; }

TEST(SettingsFile, RoundTripsEveryCombinationAsOneCrLfLine) {
  TempDir dir;
  for (Settings settings : {Settings{1, 1}, Settings{0, 1}, Settings{1, 0}, Settings{0, 0}}) {
    ASSERT_TRUE(WriteSettings(dir.path(), settings));
    const std::string expected =
        std::to_string(settings.soundsOn) + "," + std::to_string(settings.musicOn) + ",0\r\n";
    EXPECT_EQ(ReadAll(dir / "game.dat"), expected);
    EXPECT_TRUE(ReadSettings(dir.path()) == settings) << expected;
  }
}

TEST(SettingsFile, ParsesLenientlyAndRefusesWhatIsNotThreeIntegers) {
  struct Case {
    const char* line;
    std::optional<Settings> settings;
  };
  const Case cases[] = {
      {"1,1,0", Settings{1, 1}},
      {"0,1,0", Settings{0, 1}},
      {" 1 , 0 ,0 ", Settings{1, 0}},
      {"0,0,7", Settings{0, 0}},       // the third field is ignored
      {"2,-1,0", Settings{1, 1}},      // any other number reads as on
      {"", std::nullopt},
      {"1,1", std::nullopt},
      {"1,1,0,0", std::nullopt},
      {"yes,no,0", std::nullopt},
      {"1,,0", std::nullopt},
      {"1.5,1,0", std::nullopt},
      {"99999999999999999999,1,0", std::nullopt},
  };
  for (const auto& c : cases) {
    auto parsed = ParseSettings(c.line);
    ASSERT_EQ(parsed.has_value(), c.settings.has_value()) << '"' << c.line << '"';
    if (parsed) {
      EXPECT_TRUE(*parsed == *c.settings) << '"' << c.line << '"';
    }
  }
}

TEST(SettingsFile, MissingOrDamagedFileCountsAsBothOn) {
  TempDir dir;
  EXPECT_TRUE(ReadSettings(dir.path()) == (Settings{1, 1})) << "missing";

  const std::pair<const char*, Bytes> damaged[] = {
      {"empty", {}},
      {"garbage", {0xFF, 0x00, 0x13, ',', ',', 0x80}},
      {"half a line", {'0', ','}},
      {"a megabyte of zeros", Bytes(3u << 20, '0')},
  };
  for (const auto& [name, bytes] : damaged) {
    WriteFile(dir / "game.dat", bytes);
    EXPECT_TRUE(ReadSettings(dir.path()) == (Settings{1, 1})) << name;
  }

  // A directory where the file should be cannot be read either.
  std::filesystem::remove(dir / "game.dat");
  std::filesystem::create_directory(dir / "game.dat");
  EXPECT_TRUE(ReadSettings(dir.path()) == (Settings{1, 1}));
}

TEST(SettingsFile, FoundWithoutRegardToCaseAndRewrittenInPlace) {
  TempDir dir;
  WriteFile(dir / "GAME.DAT", {'0', ',', '0', ',', '0', '\n'});  // LF alone is accepted
  EXPECT_TRUE(ReadSettings(dir.path()) == (Settings{0, 0}));
  ASSERT_TRUE(WriteSettings(dir.path(), {0, 1}));
  EXPECT_EQ(ReadAll(dir / "GAME.DAT"), "0,1,0\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "game.dat")) << "no second settings file beside the first";
}

TEST(SettingsFile, FailedWriteReportsFalseAndLeavesNothingBehind) {
  TempDir dir;
  // Something that is not a file stands where the settings go: the rename fails.
  std::filesystem::create_directories(dir / "game.dat" / "inside");
  EXPECT_FALSE(WriteSettings(dir.path(), {0, 0}));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"game.dat"}) << "no temporary file is left beside it";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "game.dat" / "inside"));

  WriteFile(dir / "plain", {'x'});
  EXPECT_FALSE(WriteSettings(dir / "plain", {0, 0})) << "the program directory is a file";
  EXPECT_FALSE(WriteSettings(dir / "no" / "such" / "dir", {0, 0}));
}

TEST(SettingsFile, TwoCopiesTogglingDifferentFlagsBothKeepTheirChange) {
  // Both copies started with both flags on; one turns the sounds off, the other
  // the music, each writing after the other has.
  TempDir dir;
  ASSERT_TRUE(WriteSettings(dir.path(), {1, 1}));
  const Settings started{1, 1};
  ASSERT_TRUE(UpdateSettings(dir.path(), started, {0, 1}));
  ASSERT_TRUE(UpdateSettings(dir.path(), started, {1, 0}));
  EXPECT_EQ(ReadAll(dir / "game.dat"), "0,0,0\r\n");

  // A copy that turns its sounds back on leaves the other's music alone.
  ASSERT_TRUE(UpdateSettings(dir.path(), Settings{0, 1}, {1, 1}));
  EXPECT_EQ(ReadAll(dir / "game.dat"), "1,0,0\r\n");

  // A missing or damaged file is written whole.
  for (const char* bytes : {"", "junk\r\n"}) {
    WriteAll(dir / "game.dat", bytes);
    ASSERT_TRUE(UpdateSettings(dir.path(), Settings{0, 0}, {0, 1}));
    EXPECT_EQ(ReadAll(dir / "game.dat"), "0,1,0\r\n") << bytes;
  }
  std::filesystem::remove(dir / "game.dat");
  ASSERT_TRUE(UpdateSettings(dir.path(), Settings{1, 1}, {1, 0}));
  EXPECT_EQ(ReadAll(dir / "game.dat"), "1,0,0\r\n");
}

}  // namespace
}  // namespace tavro::testing
