#include "games/TopTenTable.h"

#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

// A table written as rows of "name score": entry i has tag " 0-i".
TopTenTable TableOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
  TopTenTable table;
  int i = 0;
  for (auto [name, score] : rows) {
    table[i] = {name, score, TopTenTag(i + 1)};
    ++i;
  }
  return table;
}

const TopTenTable kFull = TableOf({{"Ann", "900"}, {"Bob", "800"}, {"Cy", "700"}, {"Di", "600"}, {"Ed", "500"},
                                   {"Flo", "400"}, {"Gus", "300"}, {"Hal", "200"}, {"Ida", "100"}, {"Jo", "50"}});

class TopTenTableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("topten-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Bytes(const fs::path& file) { return testing::ReadAll(file); }
  void Put(const fs::path& file, const std::string& bytes) { testing::WriteAll(file, bytes); }
  fs::path dir;
};

TEST(TopTenScoreValue, TakesTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},         {" 3250000", 3250000}, {"3250000 ", 3250000}, {"12abc", 12}, {"abc", 0},
      {"-40", -40},    {"2.5e3", 2.5},       {"  7 8", 7},           {"+9", 9},    {"99999999999999999999", 1e20},
      {"\t42", 42},    {".", 0},
  };
  for (auto [text, value] : cases) EXPECT_EQ(ScoreValue(text), value) << '"' << text << '"';
}

TEST(TopTenPlaceRule, TiesGoAboveAndLowScoresMissTheTable) {
  const std::pair<double, int> cases[] = {
      {1000, 1}, {900, 1}, {899, 2}, {600, 4}, {51, 10}, {50, 10}, {49, kNoPlace},
  };
  for (auto [score, place] : cases) EXPECT_EQ(TopTenPlace(kFull, score), place) << score;
  // Empty entries count as 0, so any score reaches a short table.
  EXPECT_EQ(TopTenPlace(TableOf({{"Ann", "900"}}), 1), 2);
}

TEST(TopTenInsert, ShiftsDownAndDropsTheTenth) {
  TopTenTable table = kFull;
  InsertTopTen(table, 4, "Zed", 600, 7);
  EXPECT_EQ(table[3], (TopTenEntry{"Zed", " 600", " 0-7"}));
  EXPECT_EQ(table[4].name, "Di");  // the old fourth, one place down
  EXPECT_EQ(table[9].name, "Ida");  // "Jo" dropped out

  table = kFull;
  InsertTopTen(table, 1, "Top", 3250000, 127);
  EXPECT_EQ(table[0], (TopTenEntry{"Top", " 3250000", " 0-127"}));
  EXPECT_EQ(table[1].name, "Ann");
  EXPECT_EQ(table[9].name, "Ida");

  table = kFull;
  InsertTopTen(table, 10, "Last", 50, 1);
  EXPECT_EQ(table[8].name, "Ida");
  EXPECT_EQ(table[9], (TopTenEntry{"Last", " 50", " 0-1"}));
}

TEST(TopTenFile, ShortDamagedAndOverlongFilesRead) {
  // Three and a half entries, LF line ends, blanks before items, stray bytes.
  auto table = ParseTopTen({"  Ann", " 900", " 0-3", "Bob", "x1", "", "\xE9t\xE9", "  ", " 0-9", "Dan"});
  EXPECT_EQ(table[0], (TopTenEntry{"Ann", "900", "0-3"}));
  EXPECT_EQ(table[1], (TopTenEntry{"Bob", "x1", ""}));
  EXPECT_EQ(table[2].score, "");
  EXPECT_EQ(table[3], (TopTenEntry{"Dan", "", ""}));
  for (int i = 4; i < kTopTenPlaces; ++i) EXPECT_EQ(table[i], TopTenEntry{});

  std::vector<std::string> lines(40, "Name");
  lines[30] = "Intruder";
  table = ParseTopTen(lines);
  EXPECT_EQ(table[9].tag, "Name");  // line 30 is the last one read
}

TEST_F(TopTenTableFile, WritesThirtyCrLfLinesInWindows1252AndReadsThemBack) {
  TopTenTable table = kFull;
  table[0].name = "Ren\xC3\xA9";  // "René" in memory
  table[2].name = "\xC5\xB8ves";   // "Ÿves": the last byte of the special range, 0x9F
  const auto file = dir / "An.dat";
  ASSERT_TRUE(WriteTopTen(file, table));
  const std::string bytes = Bytes(file);
  EXPECT_EQ(bytes.substr(0, 20), std::string("Ren\xE9\r\n900\r\n 0-1\r\nBob\r\n", 20));
  EXPECT_NE(bytes.find("\r\n\x9Fves\r\n"), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 30u);
  // Leading blanks of the tags are dropped on reading: the table comes back as read.
  auto back = ReadTopTen(file);
  EXPECT_EQ(back[0].name, table[0].name);
  EXPECT_EQ(back[2].name, table[2].name);
  EXPECT_EQ(back[0].tag, "0-1");
  EXPECT_EQ(back[9].score, "50");
}

TEST_F(TopTenTableFile, MissingHugeAndBinaryFilesGiveUsableTables) {
  EXPECT_EQ(ReadTopTen(dir / "none.dat"), TopTenTable{});

  Put(dir / "huge.dat", std::string(5 << 20, 'A'));  // one enormous line
  auto table = ReadTopTen(dir / "huge.dat");
  EXPECT_LE(table[0].name.size(), 64u * 1024u);
  EXPECT_EQ(table[1], TopTenEntry{});

  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  Put(dir / "bin.dat", binary);
  table = ReadTopTen(dir / "bin.dat");
  EXPECT_EQ(TopTenPlace(table, 1), 1);
}

TEST_F(TopTenTableFile, UnwritableTableReportsFailureAndKeepsTheOldFile) {
  const auto file = dir / "Ci.dat";
  Put(file, "Old\r\n 5\r\n 0-1\r\n");
  {
    testing::FileSizeLimit full(8);  // the disk fills up part way
    EXPECT_FALSE(WriteTopTen(file, kFull));
  }
  EXPECT_EQ(Bytes(file), "Old\r\n 5\r\n 0-1\r\n");
}

TEST(TopTenNameRule, RefusesEmptyAndOneSpaceAndCapitalises) {
  EXPECT_EQ(TopTenName(""), std::nullopt);
  EXPECT_EQ(TopTenName(" "), std::nullopt);
  const std::pair<const char*, const char*> cases[] = {
      {"sPELL kING", "Spell king"},
      {"  ", "  "},
      {"abcdefghijkl", "Abcdefghij"},
      {"\xC3\xA9LODIE", "\xC3\x89lodie"},  // "éLODIE" gives "Élodie"
      {"a\r\nb", "A  b"},                  // never a line break in the file
      {"x", "X"},
      {"Jose\xCC\x81", "Jos\xC3\xA9"},     // "e" and a combining acute: "José", not "Jose?"
      {"S\xCC\x8C\xC3\xA1rka", "\xC5\xA0\xC3\xA1rka"},  // "Š" typed in two: "Šárka"
      {"e\xCC\x81\xCC\x81", "\xC3\x89?"},   // a second mark has no place in the table
  };
  for (auto [typed, name] : cases) EXPECT_EQ(TopTenName(typed), std::optional<std::string>(name)) << typed;
}

TEST(TopTenNameRule, TellsTheCharactersTheTableCanStore) {
  const std::pair<const char*, bool> cases[] = {
      {"Ann", true},
      {"\xC3\x89lodie \xE2\x82\xAC", true},  // "Élodie €"
      {"Jos\xC3\xA9?", true},
      {"\xC5\x81ukasz", false},                  // "Ł"
      {"\xE5\xB1\xB1", false},                    // a CJK character
      {"\xF0\x9F\x98\x80", false},               // an emoji
      {"\xC2\x81", false},                         // a C1 control
      {"\xFF", false},                              // not UTF-8
  };
  for (auto [typed, fits] : cases) EXPECT_EQ(FitsCp1252(typed), fits) << typed;
}

TEST(TopTenPlaceLine, NamesThePlace) {
  const std::pair<int, const char*> cases[] = {
      {1, "Best Player:  Ann"}, {2, " 2nd  Ann"}, {3, " 3rd  Ann"}, {4, " 4th  Ann"}, {10, " 10th  Ann"}};
  for (auto [entry, line] : cases) EXPECT_EQ(TopTenPlaceLine(entry, "Ann"), line);
}

}  // namespace
}  // namespace tavro
