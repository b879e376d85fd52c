/*
 * Tests three small Engine helpers: CellFree's handling of the well's edges, Reset's split between
 * game state and kept options, and the paired play timers. State is set up directly through
 * Arrange before each call.
 */
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

TEST_F(EngineTest, CellTestReadsCeilingFloorAndRightWallAsOccupied) {
  SetWell({});
  struct Case { int row, column; bool free; };
  // Playable cells lie in rows 1 to 19 and columns 1 to 14. Row 0, row 20 and column 15 count as
  // occupied, and so do rows outside the array such as -1 and 21.
  for (Case c : {Case{0, 5, false}, Case{20, 5, false}, Case{19, 15, false}, Case{1, 15, false},
                 Case{1, 1, true}, Case{19, 14, true}, Case{-1, 3, false}, Case{21, 3, false}}) {
    EXPECT_EQ(engine.CellFree(c.row, c.column), c.free) << "row " << c.row << " column " << c.column;
  }
  SetWell({"A............."});
  // A letter in the bottom-left cell makes that cell occupied.
  EXPECT_FALSE(engine.CellFree(19, 1));
}

TEST_F(EngineTest, ResetClearsGameAndCheatStatesButKeepsOptions) {
  Session& session = Arrange(engine).session();
  session.GameOverState = 1;
  Arrange(engine).words().LevelWords[0] = 3;
  session.Score = 500;
  Arrange(engine).music().MusicTrack = 6;
  session.LettersFromWord = session.PointsFrozen = session.SuperCheat = session.CheatUsed = 1;
  session.WildTyping = 2;
  session.Difficulty = 3;
  session.GravityOn = 0;
  session.Level = 4;
  engine.Reset();
  const Session& after = engine.session();
  EXPECT_EQ(after.GameOverState, 0);
  EXPECT_EQ(engine.words().LevelWords[0], 0);
  EXPECT_EQ(after.Score, 0);
  // The track resets to -1, not 0.
  EXPECT_EQ(engine.music().MusicTrack, -1);
  EXPECT_EQ(after.LettersFromWord + after.PointsFrozen + after.SuperCheat + after.CheatUsed + after.WildTyping, 0);
  EXPECT_EQ(after.Difficulty, 3);
  EXPECT_EQ(after.GravityOn, 0);
  EXPECT_EQ(after.Level, 4);
}

TEST_F(EngineTest, PlayTimersSwitchTogether) {
  engine.StartPlayTimers();
  engine.StopPlayTimers();
  // Starting switches the game timer and then the points timer on, and stopping turns them off in
  // the same order.
  EXPECT_EQ(host.Lines({"timer"}), (std::vector<std::string>{"timer Game on", "timer Points on", "timer Game off",
                                                             "timer Points off"}));
  EXPECT_FALSE(engine.model().GameTimer.enabled);
  EXPECT_FALSE(engine.model().Tmr_Points.enabled);
}

}  // namespace
}  // namespace tavro::testing
