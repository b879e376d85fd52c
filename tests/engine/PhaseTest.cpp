// The phases of a game: one walk from the title through a whole game to the
// closing, where every step either moves on as the rules say or is refused and
// changes nothing.

#include <functional>

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// Drives the engine through named steps so one table can walk a whole game.
class PhaseTest : public EngineTest {
 protected:
  // A saved game at the last level of its theme, so that skipping it ends the game.
  const GameRecord saved{4200, 1, 10, 2, 1, 0, "Tavro - City"};

  // Returns whether the engine took the step; New Game stops at PrepareNewGame when refused,
  // otherwise chooses theme 1 and begins, and closing is always taken.
  bool Try(Step step) {
    switch (step) {
      case Step::NewGame:
        if (!engine.PrepareNewGame()) return false;
        engine.ChooseTheme(1);
        return engine.BeginNewGame();
      case Step::Go: return engine.PressGo();
      case Step::Halt: return engine.Halt();
      case Step::Resume: return engine.Resume();
      case Step::Restore: return engine.Restore(saved);
      case Step::SkipLevel: return engine.SkipLevel();
      case Step::EndGame: return engine.EndGame();
      case Step::Close: engine.BeginClosing(); return true;
    }
    // Reached only for a value outside the listed steps.
    return false;
  }
};

struct Flags {
  int inProgress, halted, over;
  // Compared field by field in the order GameInProgress, GameHalted, GameOverState.
  bool operator==(const Flags&) const = default;
};

TEST_F(PhaseTest, EachPhaseAllowsItsStepsAndRefusesTheRest) {
  struct Row {
    const char* what;
    Step step;
    bool done;     // false: refused, and nothing changed
    Phase after;
    Flags flags;   // GameInProgress, GameHalted, GameOverState afterwards
    bool timers;   // the play timers afterwards
  };
  // Rows run in order on one engine, each from the state the row before left; closing the top-ten
  // table leaves GameHalted at 1, and closing the program sets GameOverState to 2.
  const Row walk[] = {
      {"GO at the title", Step::Go, false, Phase::Title, {0, 0, 0}, false},
      {"ending a game never begun", Step::EndGame, false, Phase::Title, {0, 0, 0}, false},
      {"skipping a level at the title", Step::SkipLevel, false, Phase::Title, {0, 0, 0}, false},
      {"New Game", Step::NewGame, true, Phase::Waiting, {0, 1, 0}, false},
      {"skipping a level before GO", Step::SkipLevel, false, Phase::Waiting, {0, 1, 0}, false},
      {"GO", Step::Go, true, Phase::Play, {1, 0, 0}, true},
      {"GO again", Step::Go, false, Phase::Play, {1, 0, 0}, true},
      {"loading while the pair falls", Step::Restore, false, Phase::Play, {1, 0, 0}, true},
      {"ending a game that is not over", Step::EndGame, false, Phase::Play, {1, 0, 0}, true},
      {"a question halts play", Step::Halt, true, Phase::Halted, {1, 0, 0}, false},
      {"GO while halted", Step::Go, false, Phase::Halted, {1, 0, 0}, false},
      {"the question answered", Step::Resume, true, Phase::Play, {1, 0, 0}, true},
      {"the load dialog halts play", Step::Halt, true, Phase::Halted, {1, 0, 0}, false},
      {"a saved game taken over", Step::Restore, true, Phase::Waiting, {1, 1, 0}, false},
      {"GO on the loaded level", Step::Go, true, Phase::Play, {1, 0, 0}, true},
      {"the last level skipped", Step::SkipLevel, true, Phase::GameOver, {1, 1, 1}, false},
      {"New Game behind the top-ten table", Step::NewGame, false, Phase::GameOver, {1, 1, 1}, false},
      {"halting a game that is over", Step::Halt, false, Phase::GameOver, {1, 1, 1}, false},
      {"loading behind the top-ten table", Step::Restore, false, Phase::GameOver, {1, 1, 1}, false},
      {"the top-ten table closed", Step::EndGame, true, Phase::Title, {0, 1, 0}, false},
      {"closing it twice", Step::EndGame, false, Phase::Title, {0, 1, 0}, false},
      {"a game loaded at the title", Step::Restore, true, Phase::Waiting, {1, 1, 0}, false},
      {"the program closes", Step::Close, true, Phase::Closing, {1, 1, 2}, false},
      {"New Game while closing", Step::NewGame, false, Phase::Closing, {1, 1, 2}, false},
      {"GO while closing", Step::Go, false, Phase::Closing, {1, 1, 2}, false},
      {"loading while closing", Step::Restore, false, Phase::Closing, {1, 1, 2}, false},
  };
  for (const Row& row : walk) {
    SCOPED_TRACE(row.what);
    // Cleared per row so the empty-log check sees only this step.
    host.ClearLog();
    // Copies taken before the step, compared afterwards when the step is refused.
    const Session before = engine.session();
    const Model shown = engine.model();
    EXPECT_EQ(Try(row.step), row.done);
    EXPECT_EQ(engine.CurrentPhase(), row.after);
    const Session& now = engine.session();
    EXPECT_EQ((Flags{now.GameInProgress, now.GameHalted, now.GameOverState}), row.flags);
    // True only when both play timers are running.
    EXPECT_EQ(engine.model().GameTimer.enabled && engine.model().Tmr_Points.enabled, row.timers);
    // A refused step leaves no host output and keeps score, level, GO button and background.
    if (!row.done) {
      EXPECT_TRUE(host.log.empty());
      EXPECT_EQ(now.Score, before.Score);
      EXPECT_EQ(now.Level, before.Level);
      EXPECT_EQ(engine.model().GoButtonVisible, shown.GoButtonVisible);
      EXPECT_EQ(engine.model().Background, shown.Background);
    }
  }
}

// The saved values arrive, the game is in progress whatever the file said, and the
// level waits for GO.
TEST_F(PhaseTest, RestoreTakesOverTheSavedGame) {
  // Difficulty 1 checks the Easy item and gravity 0 clears the Gravity item.
  ASSERT_TRUE(engine.Restore(saved));
  EXPECT_EQ(engine.session().Score, 4200);
  EXPECT_EQ(engine.session().Level, 10);
  EXPECT_EQ(engine.session().Theme, 2);
  EXPECT_EQ(engine.session().Difficulty, 1);
  EXPECT_EQ(engine.session().GravityOn, 0);
  EXPECT_EQ(engine.model().Caption, "TAVRO - CITY");
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Easy).checked);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Gravity).checked);
  EXPECT_TRUE(engine.model().GoButtonVisible);
}

}  // namespace
}  // namespace tavro::testing
