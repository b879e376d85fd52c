#pragma once
// An engine on the fake host with the games' features, whose top-ten tables live
// in a private directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/VolumeContent.h"
#include "engine/Engine.h"
#include "games/NewGame.h"
#include "games/TopTen.h"
#include "tests/support/EngineTestAccess.h"
#include "tests/support/FakeHost.h"

namespace tavro::testing {

class GamesTest : public ::testing::Test {
 protected:
  explicit GamesTest(const VolumeContent& volume = Volume1());
  ~GamesTest() override;

  // The bytes of a file of the table directory; "" when missing.
  std::string Bytes(const std::string& file) const;
  void Put(const std::string& file, const std::string& bytes) const;
  // A table file of "name score" rows, CR LF, tags " 0-1".
  void PutTable(const std::string& file, std::initializer_list<std::pair<const char*, long>> rows) const;

  // New Game with the theme form answered by choosing `theme`.
  void NewGameWithTheme(int theme);
  // The game over with `score` after a game of `theme` at `level`.
  void GameOverWith(double score, int level = 3, int theme = 1);

  std::filesystem::path dir;
  FakeHost host;
  Engine engine;
  NewGame newGame{engine, host};
  TopTen topTen{engine, host, dir};
  std::deque<std::string> names;  // typed on the name form, in turn

 private:
  int pendingTheme_ = 1;
};

}  // namespace tavro::testing
