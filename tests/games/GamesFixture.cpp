/*
 * Sets up each games test: an engine on a fake host, with its top-ten tables in a temporary
 * directory of its own that is removed when the test ends. The host's form callback stands in for
 * the player. On the theme form it chooses pendingTheme_, on the name form it submits queued names
 * until one is taken, and on the top-ten form it opens and closes the table. Helpers read and
 * write raw files in that directory and preload a game-over state.
 */
#include "tests/games/GamesFixture.h"

#include <fstream>
#include <sstream>

namespace tavro::testing {

GamesTest::GamesTest(const VolumeContent& volume) : engine(host, volume) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The directory name joins the suite and test names so that no two tests share table files. It
  // is removed first so that files left by an earlier run cannot show up.
  dir = std::filesystem::temp_directory_path() /
        ("tavro-games-" + std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine.TableDirectory = dir;
  engine.Reset();
  engine.ApplySettings(1, 1);
  host.onForm = [this](Form form) {
    if (form == Form::Levels) {
      // The theme form's click, as the form makes it.
      engine.ThemeCaption(pendingTheme_);
      engine.PresentTheme(pendingTheme_);
      engine.ThemeChosen(pendingTheme_);
    } else if (form == Form::AskName) {
      while (!names.empty()) {
        const std::string typed = names.front();
        names.pop_front();
        // A name the engine rejects is dropped and the next one is tried; if the queue runs out,
        // the form returns with no name taken.
        if (engine.SubmitName(typed)) break;
      }
    } else if (form == Form::TopTen) {
      engine.OpenTopTen();
      engine.CloseTopTen();
    }
  };
}

GamesTest::~GamesTest() { std::filesystem::remove_all(dir); }

std::string GamesTest::Bytes(const std::string& file) const {
  std::ifstream in(dir / file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void GamesTest::Put(const std::string& file, const std::string& bytes) const {
  std::ofstream(dir / file, std::ios::binary) << bytes;
}

void GamesTest::PutTable(const std::string& file, std::initializer_list<std::pair<const char*, long>> rows) const {
  std::string bytes;
  // Each row is written as the name, CRLF, a space and the score, CRLF, then " 0-1" and CRLF. For
  // example, {"Ada", 4000} gives "Ada\r\n 4000\r\n 0-1\r\n".
  for (auto [name, score] : rows) bytes += std::string(name) + "\r\n " + std::to_string(score) + "\r\n 0-1\r\n";
  Put(file, bytes);
}

void GamesTest::NewGameWithTheme(int theme) {
  // This must be set before NewGame, because the theme form's callback reads it during that call.
  pendingTheme_ = theme;
  engine.NewGame();
}

void GamesTest::GameOverWith(double score, int level, int theme) {
  engine.Theme = static_cast<std::int16_t>(theme);
  engine.Level = static_cast<std::int16_t>(level);
  engine.GameInProgress = 1;
  engine.GameOverState = 1;
  engine.Score = score;
}

}  // namespace tavro::testing
