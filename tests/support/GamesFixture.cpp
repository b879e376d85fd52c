/*
 * Builds the games fixture. Each test gets an emptied directory for its tables and an engine that
 * is reset with sounds and music on. An onForm hook stands in for the forms the games open: the
 * theme form picks pendingTheme_, the name form submits queued names until one is accepted, and
 * the top-ten form opens and closes. The destructor removes the directory.
 */
#include "tests/support/GamesFixture.h"

#include "tests/support/FileBytes.h"

namespace tavro::testing {

namespace {

// A fresh directory named after the running test.
std::filesystem::path FreshTestDirectory() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tavro-games-" + std::string(info->test_suite_name()) + "-" + info->name());
  // Clears files left by an earlier run of the same test.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

// The engine is built after host and dir, because members are initialised in declaration order.
GamesTest::GamesTest(const VolumeContent& volume) : dir(FreshTestDirectory()), engine(host, volume) {
  engine.Reset();
  engine.ApplySettings(1, 1);
  host.onForm = [this](Form form) {
    if (form == Form::Levels) {
      // The theme form's click, as the form makes it.
      newGame.ThemeCaption(pendingTheme_);
      newGame.PresentTheme(pendingTheme_);
      newGame.ThemeChosen(pendingTheme_);
    } else if (form == Form::AskName) {
      while (!names.empty()) {
        const std::string typed = names.front();
        names.pop_front();
        // A rejected name is still used up; if the queue empties first, the form ends with no name
        // accepted.
        if (topTen.SubmitName(typed)) break;
      }
    } else if (form == Form::TopTen) {
      topTen.Open();
      topTen.Close();
    }
  };
}

GamesTest::~GamesTest() { std::filesystem::remove_all(dir); }

std::string GamesTest::Bytes(const std::string& file) const { return ReadAll(dir / file); }

void GamesTest::Put(const std::string& file, const std::string& bytes) const { WriteAll(dir / file, bytes); }

void GamesTest::PutTable(const std::string& file, std::initializer_list<std::pair<const char*, long>> rows) const {
  std::string bytes;
  // ("Ann", 120) gives "Ann\r\n 120\r\n 0-1\r\n".
  for (auto [name, score] : rows) bytes += std::string(name) + "\r\n " + std::to_string(score) + "\r\n 0-1\r\n";
  Put(file, bytes);
}

void GamesTest::NewGameWithTheme(int theme) {
  // This must be set before Run, because the Levels hook reads it while Run is still going.
  pendingTheme_ = theme;
  newGame.Run();
}

void GamesTest::GameOverWith(double score, int level, int theme) {
  // Writes the session fields directly; no engine operation runs.
  Arrange(engine).session().Theme = static_cast<std::int16_t>(theme);
  Arrange(engine).session().Level = static_cast<std::int16_t>(level);
  Arrange(engine).session().GameInProgress = 1;
  Arrange(engine).session().GameOverState = 1;
  Arrange(engine).session().Score = score;
}

}  // namespace tavro::testing
