/*
 * Checks where PlayerFiles keeps a player's files. ForProgram uses the program's directory when it
 * can be written, and otherwise, or when the program is installed, a per-user data folder found by
 * the XDG rules. ReadPath falls back to the shipped copy until the player has one, WritePath
 * points into the player's directory, and Seed copies shipped files the player lacks, matching
 * names without regard to case and never overwriting. Each test works in temporary directories and
 * sets XDG_DATA_HOME or HOME itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "content/VolumeContent.h"
#include "shell/PlayerFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

namespace fs = std::filesystem;

TEST(PlayerFiles, DataFolderFollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* folder;
  };
  // An absolute XDG_DATA_HOME is used; unset, empty or relative falls back to HOME's .local/share;
  // no HOME, or a relative one, gives an empty path.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/Tavro/TavrovII"},
      {nullptr, "/home/ann", "/home/ann/.local/share/Tavro/TavrovII"},
      {"", "/home/ann", "/home/ann/.local/share/Tavro/TavrovII"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"data", "/home/ann", "/home/ann/.local/share/Tavro/TavrovII"},
      {nullptr, nullptr, ""},
      {nullptr, "home", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerFiles::DataFolder(c.xdgDataHome, c.home, "TavrovII"), fs::path(c.folder))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(PlayerFiles, WritableProgramDirectoryKeepsEverythingThere) {
  TempDir program;
  const PlayerFiles files = PlayerFiles::ForProgram(program.path(), "Tavro");
  EXPECT_FALSE(files.PerUser());
  EXPECT_EQ(files.Directory(), program.path());
  EXPECT_EQ(files.SavedGamesFolder(), program.path());
  WriteAll(program / "AN.DAT", "x");
  // "An.dat" finds the shipped "AN.DAT" for reading and writing alike.
  EXPECT_EQ(files.ReadPath("An.dat"), program / "AN.DAT");
  EXPECT_EQ(files.WritePath("An.dat"), program / "AN.DAT");
  // Nothing to copy into the program's own directory: Seed succeeds without creating the missing
  // game.dat, leaving one entry.
  EXPECT_TRUE(files.Seed({"An.dat", "game.dat"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), fs::directory_iterator()), 1);
}

TEST(PlayerFiles, ReadOnlyProgramDirectoryUsesTheDataFolder) {
  // Root can write into a 0555 directory, so the read-only case cannot be built.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any directory";
  TempDir program, data;
  ::chmod(program.path().c_str(), 0555);
  ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  // Made writable again right after so TempDir can remove it; the choice was already made.
  const PlayerFiles files = PlayerFiles::ForProgram(program.path(), "Tavro");
  ::chmod(program.path().c_str(), 0755);
  EXPECT_TRUE(files.PerUser());
  EXPECT_EQ(files.Directory(), data / "Tavro" / "Tavro");
}

// Installed, the player's files go to the data folder even where the
// installation could be written (as by root); shipped files come from the
// volume's data folder, or from the folder both volumes share.
TEST(PlayerFiles, InstalledProgramKeepsThePlayersFilesInTheDataFolder) {
  TempDir prefix, data;
  const fs::path games = prefix / "games";
  const fs::path own = prefix / "share" / "games" / "tavro" / "TavrovII";
  fs::create_directories(games);
  fs::create_directories(own);
  WriteAll(own / "Level1.dat", "Ann\r\n 900\r\n 0-1\r\n");
  WriteAll(own.parent_path() / "game.dat", "1,1,0\r\n");
  ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);

  // Finds share/games/tavro/<name> beside the games directory, or an empty path when that folder
  // does not exist.
  EXPECT_EQ(PlayerFiles::InstalledDataDir(games, "TavrovII"), own);
  EXPECT_EQ(PlayerFiles::InstalledDataDir(games, "Tavro"), fs::path());
  const PlayerFiles files = PlayerFiles::ForProgram(games, "TavrovII");
  EXPECT_TRUE(files.PerUser());
  EXPECT_EQ(files.ProgramDir(), own);
  EXPECT_EQ(files.Directory(), data / "Tavro" / "TavrovII");
  // A file absent from the volume's own folder is read from the shared folder above it.
  EXPECT_EQ(files.ReadPath("game.dat"), own.parent_path() / "game.dat");

  ASSERT_TRUE(files.Seed({"Level1.dat", "game.dat"}));
  EXPECT_EQ(ReadAll(data / "Tavro" / "TavrovII" / "game.dat"), "1,1,0\r\n");
  EXPECT_EQ(ReadAll(data / "Tavro" / "TavrovII" / "Level1.dat"), "Ann\r\n 900\r\n 0-1\r\n");
  // Seeding writes only to the player's folder; the games directory stays empty.
  EXPECT_EQ(std::distance(fs::directory_iterator(games), fs::directory_iterator()), 0);

  // Without XDG_DATA_HOME and HOME the password database still names a home.
  ::unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  ::unsetenv("HOME");
  const PlayerFiles homeless = PlayerFiles::ForProgram(games, "TavrovII");
  // HOME is restored right after ForProgram so later tests see it again.
  if (home) ::setenv("HOME", savedHome.c_str(), 1);
  EXPECT_TRUE(homeless.PerUser());
  EXPECT_FALSE(homeless.Directory().string().starts_with(prefix.path().string())) << homeless.Directory();
}

TEST(PlayerFiles, SeedingCopiesWhatThePlayerLacksAndNeverOverwrites) {
  TempDir program, data;
  const fs::path own = data / "Tavro" / "Tavro";
  // The player's folder does not exist yet; it is created further down.
  const PlayerFiles files(program.path(), own);
  WriteAll(program / "An.dat", "Ann\r\n 900\r\n 0-1\r\n");
  WriteAll(program / "GAME.DAT", "1,1,0\r\n");
  WriteAll(program / "Ci.dat", "Cy\r\n 700\r\n 0-1\r\n");

  // Before seeding, reads fall back to the shipped copies; writes go to the player's folder.
  EXPECT_EQ(files.ReadPath("An.dat"), program / "An.dat");
  EXPECT_EQ(files.WritePath("An.dat"), own / "An.dat");

  fs::create_directories(own);
  WriteAll(own / "ci.dat", "Mine\r\n 5\r\n 0-2\r\n");
  ASSERT_TRUE(files.Seed({"An.dat", "Ci.dat", "game.dat", "Hi.dat"}));
  EXPECT_EQ(ReadAll(own / "An.dat"), "Ann\r\n 900\r\n 0-1\r\n");
  // GAME.DAT is copied under the requested name "game.dat", so the folder holds An.dat, game.dat
  // and ci.dat.
  EXPECT_EQ(ReadAll(own / "game.dat"), "1,1,0\r\n");
  EXPECT_EQ(ReadAll(own / "ci.dat"), "Mine\r\n 5\r\n 0-2\r\n");
  // The player's "ci.dat" is their Ci.dat, and Hi.dat is not shipped: three files in all.
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 3);
  // Once the player has a copy, reads go to it under its own spelling.
  EXPECT_EQ(files.ReadPath("Ci.dat"), own / "ci.dat");
  // Hi.dat exists nowhere, yet ReadPath still answers with the shipped path.
  EXPECT_EQ(files.ReadPath("Hi.dat"), program / "Hi.dat");

  // A second start finds the player's copies and leaves them as they are.
  WriteAll(own / "An.dat", "Changed\r\n");
  // Seeding again keeps the player's changed file.
  ASSERT_TRUE(files.Seed({"An.dat"}));
  EXPECT_EQ(ReadAll(own / "An.dat"), "Changed\r\n");
}

TEST(PlayerFiles, SeedingReportsAFolderThatCannotBeMade) {
  TempDir program, data;
  // A file where the folder's parent should be means the player's folder cannot be made, so Seed
  // fails.
  WriteAll(data / "blocked", "a file where the folder should be");
  WriteAll(program / "An.dat", "Ann\r\n");
  const PlayerFiles files(program.path(), data / "blocked" / "Tavro");
  EXPECT_FALSE(files.Seed({"An.dat"}));
  // After that failure, reads still fall back to the shipped copy.
  EXPECT_EQ(files.ReadPath("An.dat"), program / "An.dat");
}

TEST(PlayerFiles, ShippedNamesAreTheVolumesTablesAndTheSettings) {
  const std::vector<std::string> expected = {"Level1.dat", "Level2.dat", "Level3.dat", "Level4.dat",
                                             "Level5.dat", "Level6.dat", "game.dat"};
  // Volume 2 ships six level tables and game.dat; Volume 1's list starts with An.dat.
  EXPECT_EQ(PlayerFiles::ShippedNames(Volume2()), expected);
  EXPECT_EQ(PlayerFiles::ShippedNames(Volume1()).front(), "An.dat");
}

}  // namespace
}  // namespace tavro::testing
