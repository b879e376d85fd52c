// The exit question.

#include <gtest/gtest.h>

#include "shell/ExitGame.h"
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// EngineTest supplies the engine and the recording host the exit question runs on.
class ExitGameTest : public EngineTest {
 protected:
  ExitGame exitGame{engine, host};
};

// Timers go off around the question only during a game and return only on No; Yes sets
// GameOverState to 2 and restores the default pointer.
TEST_F(ExitGameTest, ExitQuestionEndsTheProgramOnlyOnYes) {
  struct Case {
    Answer answer;
    int inProgress;
    bool ends;
    std::vector<std::string> log;
  };
  const std::string question = "message EXIT GAME: Do you really want to leave this great game?";
  const Case cases[] = {
      {Answer::Yes, 1, true, {"timer Game off", "timer Points off", question}},
      {Answer::No, 1, false, {"timer Game off", "timer Points off", question, "timer Game on", "timer Points on"}},
      {Answer::No, 0, false, {question}},
      {Answer::Yes, 0, true, {question}},
  };
  for (const Case& c : cases) {
    // One fixture serves every case, so the state is reset each time, the hourglass showing that
    // Yes changes the pointer.
    Arrange(engine).session().GameOverState = 0;
    Arrange(engine).session().GameInProgress = static_cast<std::int16_t>(c.inProgress);
    Arrange(engine).model().MousePointer = Cursor::Hourglass;
    host.ClearLog();
    host.answers = {c.answer};
    EXPECT_EQ(exitGame.Confirm(), c.ends);
    EXPECT_EQ(host.log, c.log);
    EXPECT_EQ(engine.session().GameOverState, c.ends ? 2 : 0);
    if (c.ends) {
      EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
    }
  }
}

}  // namespace
}  // namespace tavro::testing
