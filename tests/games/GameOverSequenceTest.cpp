// The end of a game: the game-over screen, the top-ten table with the name
// entry, and the game wound up; the game-over screen's load step.

#include <gtest/gtest.h>

#include "games/GameOverScreen.h"
#include "tests/support/GamesFixture.h"

namespace tavro::testing {
namespace {

class GameOverSequenceTest : public GamesTest {
 protected:
  GameOverScreen gameOver{engine, host};
};

TEST_F(GameOverSequenceTest, ShowsBothScreensAndEndsTheGame) {
  NewGameWithTheme(1);
  engine.PressGo();
  Arrange(engine).session().Score = 4000;
  Arrange(engine).session().GameOverState = 1;
  names = {"ada"};
  auto fixtureForms = host.onForm;
  host.onForm = [&](Form form) {
    if (form == Form::OverFrm) gameOver.Load();
    fixtureForms(form);
  };
  host.ClearLog();
  engine.GameOverSequence();
  EXPECT_EQ(host.Lines({"form"}), (std::vector<std::string>{"form OverFrm", "form TopTen", "form AskName"}));
  EXPECT_NE(Bytes("An.dat").find("Ada\r\n 4000\r\n 0-1\r\n"), std::string::npos);
  EXPECT_EQ(engine.session().Level, 0);
  EXPECT_EQ(engine.model().Background, "title.bmp");
}

TEST_F(GameOverSequenceTest, GameOverScreenHidesTheButtonsAndStopsTheMusic) {
  Arrange(engine).model().Command3D1Visible = Arrange(engine).model().Command3D2Visible = true;
  host.ClearLog();
  gameOver.Load();
  EXPECT_FALSE(engine.model().Command3D1Visible);
  EXPECT_FALSE(engine.model().Command3D2Visible);
  EXPECT_EQ(host.log, (std::vector<std::string>{"music STOP", "music CLOSE"}));
}

}  // namespace
}  // namespace tavro::testing
