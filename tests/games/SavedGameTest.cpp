// The saved-game file format: the exact bytes written, the reading rules, the
// values refused, the size cap and the extension rule.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/VolumeContent.h"
#include "games/SavedGame.h"
#include "tests/support/FileBytes.h"

namespace tavro::testing {
namespace {

// The volume 1 header as given to the parser, without the quotes the file puts around it.
const std::string kHeader1 = "TAVRO Vol 1 -- Saved Game";
const std::string kExampleBytes =
    "\"TAVRO Vol 1 -- Saved Game\"\r\n3250000\r\n1\r\n1\r\n0\r\n3\r\n2\r\n\"TAVRO - CITY\"\r\n2\r\n1\r\n";

// The game kExampleBytes holds, one field for each of its nine values.
SavedGame Example() {
  SavedGame game;
  game.Score = 3250000;
  game.GameHalted = 1;
  game.GameInProgress = 1;
  game.GameOverState = 0;
  game.Level = 3;
  game.Theme = 2;
  game.Caption = "TAVRO - CITY";
  game.Difficulty = 2;
  game.GravityOn = 1;
  return game;
}

class SavedGameFile : public ::testing::Test {
 protected:
  // Each test gets its own empty folder, named after the test and removed when the test ends.
  SavedGameFile() {
    dir = std::filesystem::temp_directory_path() /
          ("tavro-saved-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~SavedGameFile() override { std::filesystem::remove_all(dir); }

  std::string Bytes(const std::filesystem::path& file) const { return ReadAll(file); }

  std::filesystem::path dir;
};

// A write, a read and a second write must agree, so the format loses and alters nothing in either
// direction.
TEST_F(SavedGameFile, ExampleIsWrittenByteForByteAndReadsBack) {
  const auto file = dir / "CITY.GAM";
  ASSERT_TRUE(WriteSavedGameFile(file, Example(), Volume1().savedGameHeader));
  EXPECT_EQ(Bytes(file), kExampleBytes);

  const SavedGameRead read = ReadSavedGameFile(file, Volume1().savedGameHeader);
  EXPECT_EQ(read.error, SavedGameError::None);
  EXPECT_EQ(read.game, Example());

  ASSERT_TRUE(WriteSavedGameFile(file, read.game, Volume1().savedGameHeader));
  EXPECT_EQ(Bytes(file), kExampleBytes);
}

TEST_F(SavedGameFile, ScoresAreWrittenAsPlainDigits) {
  SavedGame game = Example();
  // 9007199254740992 is 2^53, and even it is written as plain digits, with no exponent or
  // decimals. A read refuses 9007199254740994.
  for (double score : {0.0, 1234567.0, 9007199254740992.0}) {
    game.Score = score;
    const auto lines = SavedGameLines(game, kHeader1);
    ASSERT_EQ(lines.size(), 10u);
    // 32 bytes easily hold %.0f of these scores; 2^53 has 16 digits.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0f", score);
    EXPECT_EQ(lines[1], digits);
  }
}

TEST(SavedGameReading, ItemsAreSeparatedByCommasOrLineEndsAfterBlanks) {
  // The same ten items with commas, blanks before items, LF-only or CR-only line ends, unquoted
  // text, trailing text after quotes, and extra lines. Each must read back as Example().
  const std::string cases[] = {
      // Commas on one line, blanks before items, LF alone.
      "\"TAVRO Vol 1 -- Saved Game\",3250000, 1,1\n  0\n3,2,\"TAVRO - CITY\",2,1",
      // Text without quotes runs to the comma or the line end; numbers may trail blanks.
      "TAVRO Vol 1 -- Saved Game\r3250000  \r1\r1\r0\r3\r2\rTAVRO - CITY\r2\r1\r",
      // Whatever follows a closing quote up to the separator is dropped; lines past ten are ignored.
      "\"TAVRO Vol 1 -- Saved Game\" x\r\n3250000\r\n1\r\n1\r\n0\r\n3\r\n2\r\n\"TAVRO - CITY\"\r\n2\r\n1\r\nmore\r\n",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    const SavedGameRead read = ParseSavedGame(bytes, kHeader1);
    EXPECT_EQ(read.error, SavedGameError::None);
    EXPECT_EQ(read.game, Example());
  }
  // A quoted caption keeps its commas and blanks.
  const SavedGameRead read = ParseSavedGame(
      "\"TAVRO Vol 1 -- Saved Game\"\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n\" TAVRO, city \"\r\n1\r\n0\r\n", kHeader1);
  ASSERT_EQ(read.error, SavedGameError::None);
  EXPECT_EQ(read.game.Caption, " TAVRO, city ");
  EXPECT_EQ(read.game.Difficulty, 1);
  EXPECT_EQ(read.game.GravityOn, 0);
}

// Only the header that exactly matches the given text is accepted. A change in volume number,
// letter case or spacing, or a file of another kind entirely, gives OtherHeader rather than
// NotASavedGame.
TEST(SavedGameReading, OnlyThisVolumesHeaderIsAccepted) {
  const std::string body = "\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n\"TAVRO - ANIMALS\"\r\n2\r\n1\r\n";
  EXPECT_EQ(ParseSavedGame("\"TAVRO Vol 2 -- Saved Game\"" + body, kHeader1).error, SavedGameError::OtherHeader);
  EXPECT_EQ(ParseSavedGame("\"TAVRO Vol 1 -- Saved Game\"" + body, Volume2().savedGameHeader).error,
            SavedGameError::OtherHeader);
  EXPECT_EQ(ParseSavedGame("\"TAVRO VOL 1 -- Saved Game\"" + body, kHeader1).error, SavedGameError::OtherHeader);
  EXPECT_EQ(ParseSavedGame("\"TAVRO Vol 1 --  Saved Game\"" + body, kHeader1).error, SavedGameError::OtherHeader);
  EXPECT_EQ(ParseSavedGame("[Settings]\r\nname=x\r\n", kHeader1).error, SavedGameError::OtherHeader);
}

TEST(SavedGameReading, MissingItemsUnreadableNumbersAndValuesOutOfRangeMakeABadFile) {
  // The example with one line replaced (line number from 1), or cut after `cut` lines.
  auto replaced = [](int line, const std::string& text) {
    std::istringstream in(kExampleBytes);
    std::string out, current;
    for (int n = 1; std::getline(in, current); ++n) out += (n == line ? text + "\r" : current) + "\n";
    return out;
  };
  // Keeps the first `lines` lines of the example, up to and including their line ends.
  auto cut = [](int lines) {
    std::size_t end = 0;
    for (int n = 0; n < lines; ++n) end = kExampleBytes.find('\n', end) + 1;
    return kExampleBytes.substr(0, end);
  };
  // In order: an empty or cut file, then bad scores (negative, fractional, inf, nan, overflowing,
  // beyond 2^53, trailing text, empty). Then halted 2, in progress -1, game over 3, and levels 0,
  // 11, 70000, "3.0" and "+3". Then theme 7, bad captions (an unquoted quote, 1025 characters, an
  // embedded NUL), difficulty 0 and 4, and gravity 2 and "1 1".
  const std::string cases[] = {
      "",
      cut(1),
      cut(6),
      cut(9),
      replaced(2, "-1"),
      replaced(2, "2.5"),
      replaced(2, "inf"),
      replaced(2, "nan"),
      replaced(2, "1e400"),
      replaced(2, "9007199254740994"),
      replaced(2, "12x"),
      replaced(2, ""),
      replaced(3, "2"),
      replaced(4, "-1"),
      replaced(5, "3"),
      replaced(6, "0"),
      replaced(6, "11"),
      replaced(6, "70000"),
      replaced(6, "3.0"),
      replaced(6, "+3"),
      replaced(7, "7"),
      replaced(8, "TAVRO \"X\""),
      replaced(8, std::string(1025, 'A')),
      replaced(8, std::string("\"TAVRO\0 - CITY\"", 15)),
      replaced(9, "0"),
      replaced(9, "4"),
      replaced(10, "2"),
      replaced(10, "1 1"),
      // Commas split a line into more items than the file has places for.
      "\"TAVRO Vol 1 -- Saved Game\"\r\n3,250,000\r\n1\r\n1\r\n0\r\n3\r\n2\r\n\"TAVRO - CITY\"\r\n2\r\n1\r\n",
      // Not 8-bit text: the header as UTF-16.
      std::string("\xFF\xFE\"\0T\0A\0V\0R\0O\0", 14),
  };
  for (const std::string& bytes : cases) {
    // PrintToString shows NULs and high bytes escaped, so the failing case can be read in the
    // output.
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_EQ(ParseSavedGame(bytes, kHeader1).error, SavedGameError::NotASavedGame);
  }
}

TEST_F(SavedGameFile, FilesOverSixtyFourKibibytesAreRefusedUnread) {
  // The example, then blanks up to the size.
  auto padded = [](std::size_t size) { return kExampleBytes + std::string(size - kExampleBytes.size(), ' '); };
  // 64 KiB exactly is accepted; one byte more is refused even though the game items are intact.
  EXPECT_EQ(ParseSavedGame(padded(64 * 1024), kHeader1).error, SavedGameError::None);
  EXPECT_EQ(ParseSavedGame(padded(64 * 1024 + 1), kHeader1).error, SavedGameError::NotASavedGame);

  // The temporary stream is flushed and closed at the end of this statement, before the file is
  // read.
  std::ofstream(dir / "big.gam", std::ios::binary) << padded(1 << 20);
  EXPECT_EQ(ReadSavedGameFile(dir / "big.gam", kHeader1).error, SavedGameError::NotASavedGame);
}

TEST_F(SavedGameFile, MissingFilesFoldersAndDevicesCannotBeOpened) {
  // A missing file and a folder both give CannotOpen.
  EXPECT_EQ(ReadSavedGameFile(dir / "none.gam", kHeader1).error, SavedGameError::CannotOpen);
  EXPECT_EQ(ReadSavedGameFile(dir, kHeader1).error, SavedGameError::CannotOpen);
  // Neither a file without end nor a FIFO nobody writes to holds the game up.
  ASSERT_EQ(::mkfifo((dir / "fifo.gam").c_str(), 0644), 0);
  EXPECT_EQ(ReadSavedGameFile(dir / "fifo.gam", kHeader1).error, SavedGameError::CannotOpen);
  // Skipped where the system has no /dev/zero.
  if (std::filesystem::exists("/dev/zero")) {
    EXPECT_EQ(ReadSavedGameFile("/dev/zero", kHeader1).error, SavedGameError::CannotOpen);
  }
  EXPECT_FALSE(WriteSavedGameFile(dir / "no-such-folder" / "GAME1.GAM", Example(), kHeader1));
}

// ".GAM" is added only when the whole path has no dot. A path ending in a dot gets only "GAM". Any
// other path, whatever its extension or case, is left as given.
TEST(SavedGamePath, GameExtensionIsAddedOnlyWhereThePathHasNoDotOrEndsInOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"GAME1", "GAME1.GAM"},
      {"GAME1.", "GAME1.GAM"},
      {"GAME1.TXT", "GAME1.TXT"},
      {"game1.gam", "game1.gam"},
      {"/home/ann/games/GAME1", "/home/ann/games/GAME1.GAM"},
      {"/home/ann/games/GAME1.", "/home/ann/games/GAME1.GAM"},
      // The last dot of the whole path counts, folders included.
      {"/home/ann/my.games/GAME1", "/home/ann/my.games/GAME1"},
      {"/home/ann/my.games/", "/home/ann/my.games/"},
      {"/home/ann/.", "/home/ann/.GAM"},
      {"archive.tar.", "archive.tar.GAM"},
  };
  // The last dot counts even inside a folder name, so "my.games/GAME1" gets nothing.
  for (const auto& [path, expected] : cases) EXPECT_EQ(WithGameExtension(path), expected) << path;
}

}  // namespace
}  // namespace tavro::testing
