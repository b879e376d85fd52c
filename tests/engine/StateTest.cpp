#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

TEST_F(EngineTest, CellTestReadsCeilingFloorAndRightWallAsOccupied) {
  SetWell({});
  struct Case { int row, column; bool free; };
  for (Case c : {Case{0, 5, false}, Case{20, 5, false}, Case{19, 15, false}, Case{1, 15, false},
                 Case{1, 1, true}, Case{19, 14, true}, Case{-1, 3, false}, Case{21, 3, false}}) {
    EXPECT_EQ(engine.CellFree(c.row, c.column), c.free) << "row " << c.row << " column " << c.column;
  }
  SetWell({"A............."});
  EXPECT_FALSE(engine.CellFree(19, 1));
}

TEST_F(EngineTest, ResetClearsGameAndCheatStatesButKeepsOptions) {
  engine.GameOverState = 1;
  engine.LevelWords[0] = 3;
  engine.Score = 500;
  engine.MusicTrack = 6;
  engine.LettersFromWord = engine.PointsFrozen = engine.SuperCheat = engine.CheatUsed = 1;
  engine.WildTyping = 2;
  engine.Difficulty = 3;
  engine.GravityOn = 0;
  engine.Level = 4;
  engine.Reset();
  EXPECT_EQ(engine.GameOverState, 0);
  EXPECT_EQ(engine.LevelWords[0], 0);
  EXPECT_EQ(engine.Score, 0);
  EXPECT_EQ(engine.MusicTrack, -1);
  EXPECT_EQ(engine.LettersFromWord + engine.PointsFrozen + engine.SuperCheat + engine.CheatUsed + engine.WildTyping, 0);
  EXPECT_EQ(engine.Difficulty, 3);
  EXPECT_EQ(engine.GravityOn, 0);
  EXPECT_EQ(engine.Level, 4);
}

TEST_F(EngineTest, PlayTimersSwitchTogether) {
  engine.StartPlayTimers();
  engine.StopPlayTimers();
  EXPECT_EQ(host.Lines({"timer"}), (std::vector<std::string>{"timer Game on", "timer Points on", "timer Game off",
                                                             "timer Points off"}));
  EXPECT_FALSE(engine.GameTimer.enabled);
  EXPECT_FALSE(engine.Tmr_Points.enabled);
}

}  // namespace
}  // namespace tavro::testing
