// The order file holds a card number and a saved game is the player's own: both
// are made readable by their owner alone, whatever the umask; a file that is
// already there keeps the mode the player gave it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "content/VolumeContent.h"
#include "games/SavedGame.h"
#include "order/OrderCommands.h"
#include "tests/support/FileBytes.h"

namespace tavro::testing {
namespace {

namespace fs = std::filesystem;

unsigned Mode(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(PrivateFiles, OrderFileAndSavedGamesAreOwnerOnly) {
  const fs::path dir = fs::temp_directory_path() / ("tavro-private-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const mode_t before = ::umask(022);
  struct Case {
    const char* name;
    std::function<bool()> write;
  };
  const Case cases[] = {
      {"Order.txt", [&] { return order::SaveOrderFile(dir, {"Card: 4111 1111 1111 1111"}).empty(); }},
      {"GAME1.GAM", [&] { return WriteSavedGameFile(dir / "GAME1.GAM", SavedGame{}, Volume1().savedGameHeader); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.write()) << c.name;
    EXPECT_EQ(Mode(dir / c.name), 0600u) << c.name << " made new";
    fs::permissions(dir / c.name, fs::perms(0640));
    ASSERT_TRUE(c.write()) << c.name;
    EXPECT_EQ(Mode(dir / c.name), 0640u) << c.name << " rewritten";
  }
  ::umask(before);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tavro::testing
