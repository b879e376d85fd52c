// Rebuilding the media must repair damaged media files but never wipe what the
// player has made of the data files: the top-ten tables and the settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/VolumeContent.h"
#include "tests/support/FileBytes.h"
#include "tools/mediagen/Generate.h"

namespace tavro::media {
namespace {

namespace fs = std::filesystem;

// Each process gets its own temporary directory. It is cleared before each test so earlier runs
// cannot affect it, and removed afterwards.
class GenerateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("tavro-generate-" + std::to_string(::getpid()));
    fs::remove_all(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }
  fs::path directory_;
};

// Each GenerateProgramDirectory call handles only the file named in only. The test expects 1 when
// the file is written and 0 when it is left as it is.
TEST_F(GenerateTest, KeepsThePlayersTablesAndSettingsButRepairsMedia) {
  const GenerateOptions tables{.only = "An.dat"};
  const GenerateOptions settings{.only = "game.dat"};
  const GenerateOptions icon{.only = "Go.ico"};
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, tables), 1);
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, settings), 1);
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, icon), 1);
  const std::string shippedTable = testing::ReadAll(directory_ / "An.dat");
  const std::string shippedIcon = testing::ReadAll(directory_ / "Go.ico");

  // Stands in for a top-ten table the player has changed by playing.
  const std::string playedTable = "Speller\r\n 9000000\r\n 0-127\r\n";
  testing::WriteAll(directory_ / "An.dat", playedTable);
  testing::WriteAll(directory_ / "game.dat", "0,1,0\r\n");
  testing::WriteAll(directory_ / "Go.ico", "broken");
  // Player-made data files survive regeneration, but the damaged icon is rewritten to its built
  // bytes.
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, tables), 0);
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, settings), 0);
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, icon), 1);
  EXPECT_EQ(testing::ReadAll(directory_ / "An.dat"), playedTable);
  EXPECT_EQ(testing::ReadAll(directory_ / "game.dat"), "0,1,0\r\n");
  EXPECT_EQ(testing::ReadAll(directory_ / "Go.ico"), shippedIcon);
  // An unchanged media file is left alone.
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, icon), 0);

  // With freshData set, the table is replaced with the one the build ships.
  GenerateOptions fresh = tables;
  fresh.freshData = true;
  EXPECT_EQ(GenerateProgramDirectory(Volume1(), directory_, fresh), 1);
  EXPECT_EQ(testing::ReadAll(directory_ / "An.dat"), shippedTable);
}

}  // namespace
}  // namespace tavro::media
