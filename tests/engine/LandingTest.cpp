/*
 * Covers what happens when the falling pair lands: FallTick, Drop and StepDown fixing tiles into
 * the well and spawning the next pair, column stacks that score, game over from row 1, and a level
 * that ends when the spawn after a landing spells the last word. The fixture starts a "Cow" game
 * on an empty well with LettersFromWord at 0. GameWentOver looks for OverFrm in the host log.
 * kTower fills rows 2 to 19 of a column, so a tile landing on it rests in row 1.
 */
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// Eighteen letters with no two alike next to each other, for tall columns.
const std::string kTower = "BCDEFGHIJKMNPQRSTU";

class LandingTest : public EngineTest {
 protected:
  LandingTest() {
    StartPlaying("Cow");
    SetWell({});
    Arrange(engine).session().LettersFromWord = 0;
  }
  bool GameWentOver() const { return !host.Lines({"form OverFrm"}).empty(); }
};

// Column 8 holds Q to Y from row 11, so box 1 lands on Q at row 10 while box 0 in column 7 falls
// alone to the floor.
TEST_F(LandingTest, SideBySidePairSplitsOverAnUnevenFloor) {
  SetColumn(8, 11, "QRSTUVWXY");
  PlaceBox(0, 10, 7, 'A');
  PlaceBox(1, 10, 8, 'B');
  engine.FallTick();
  EXPECT_EQ(Well(10), (std::vector<std::string>{
                          ".......B......",
                          ".......Q......",
                          ".......R......",
                          ".......S......",
                          ".......T......",
                          ".......U......",
                          ".......V......",
                          ".......W......",
                          ".......X......",
                          "......AY......",
                      }));
  EXPECT_TRUE(ScreenAgreesWithBoard());
  EXPECT_EQ(engine.well().PairRow, (std::array<std::int16_t, 2>{1, 1})) << "a new pair is spawned";
}

// From rows 5 and 6 the pair falls a row per tick. After 13 ticks box 1 is at the floor with
// nothing yet written to the board, and the 14th tick fixes both boxes.
TEST_F(LandingTest, VerticalPairFallsTogetherThenLowerBoxLandsFirst) {
  PlaceBox(0, 5, 3, 'A');
  PlaceBox(1, 6, 3, 'B');
  for (int tick = 0; tick < 13; ++tick) engine.FallTick();
  EXPECT_EQ(engine.well().PairRow, (std::array<std::int16_t, 2>{18, 19}));
  EXPECT_EQ(engine.model().MainBox[1].top, CellY(19));
  EXPECT_EQ(engine.well().Board[19], std::string(14, ' '));
  engine.FallTick();
  EXPECT_EQ(Well(18), (std::vector<std::string>{"..A...........", "..B..........."}));
  EXPECT_TRUE(ScreenAgreesWithBoard());
}

// With GameHalted set, a tick switches off both timers and moves nothing.
TEST_F(LandingTest, HaltedTickOnlyStopsTheTimers) {
  Arrange(engine).session().GameHalted = 1;
  PlaceBox(0, 5, 3, 'A');
  PlaceBox(1, 5, 4, 'B');
  engine.FallTick();
  EXPECT_EQ(engine.well().PairRow[0], 5);
  EXPECT_EQ(host.Lines({"timer"}), (std::vector<std::string>{"timer Game off", "timer Points off"}));
}

// Box 0 lands on the tower in row 1. A letter or hyphen left there ends the game. A letter that
// makes a stack with the "AA" at the column's top is removed and play goes on, as it does for the
// glass, eraser and row bomb tiles. Box 1 in column 4 falls to the floor each time.
TEST_F(LandingTest, TopRowEndsTheGameUnlessTheTileScores) {
  struct Case { const char* name; char tile; std::string column3; bool over; };
  const Case cases[] = {
      {"letter in row 1", 'A', kTower, true},
      {"hyphen in row 1", '-', kTower, true},
      {"letter completing a column stack", 'A', "AA" + kTower.substr(2), false},
      {"glass tile", '#', kTower, false},
      {"eraser tile", '!', kTower, false},
      {"row bomb", '=', kTower, false},
  };
  for (const Case& c : cases) {
    SetWell({});
    SetColumn(3, 2, c.column3);
    // The fixture carries over between rounds, so game-over state, score, halt flag, log and form
    // handler are reset here.
    Arrange(engine).session().GameOverState = 0;
    Arrange(engine).session().Score = 0;
    Arrange(engine).session().GameHalted = 0;
    host.ClearLog();
    host.onForm = nullptr;
    PlaceBox(0, 1, 3, c.tile);
    PlaceBox(1, 1, 4, 'Z');
    engine.FallTick();
    EXPECT_EQ(GameWentOver(), c.over) << c.name;
    EXPECT_EQ(engine.well().Board[19][3], 'Z') << c.name << ": the other box falls to the floor";
  }
}

// Column 5 holds A, A, A, B from row 16. Box 0's A lands at row 15 and makes four As, which are
// removed for 100,000 points with one ClearBox cue each, leaving B beside box 1's C on the floor.
TEST_F(LandingTest, ColumnStackRemovesTheLettersAndScores) {
  SetColumn(5, 16, "AAAB");
  PlaceBox(0, 15, 5, 'A');
  PlaceBox(1, 15, 6, 'C');
  Arrange(engine).session().GravityOn = 0;
  engine.FallTick();
  EXPECT_EQ(engine.session().Score, 100000);
  EXPECT_EQ(engine.model().Label3, "Score: 100,000");
  EXPECT_EQ(Well(15), (std::vector<std::string>{"..............", "..............", "..............",
                                                 "..............", "....BC........"}));
  EXPECT_EQ(host.Lines({"cue ClearBox"}).size(), 4u);
  EXPECT_TRUE(ScreenAgreesWithBoard());
}

// After the game-over sequence key preview is off and the pointer is back to the default.
TEST_F(LandingTest, GameOverSequenceOrder) {
  SetColumn(3, 2, kTower);
  PlaceBox(0, 1, 3, 'A');
  PlaceBox(1, 1, 4, 'Z');
  engine.FallTick();
  auto lines = host.Lines({"timer", "music", "cue Over", "form"});
  // The spawn after the landing switches the timers off and on again; the sequence follows.
  const std::vector<std::string> tail(lines.end() - 9, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"timer Game off", "timer Points off", "music Stop", "music CLOSE",
                                            "cue Over.wav async", "form OverFrm", "timer Game off",
                                            "timer Points off", "form TopTen"}));
  EXPECT_FALSE(engine.model().KeyPreview);
  EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
}

// The random values feed the spawn that follows the drop. A and B reach the floor, and the first
// cue is a synchronous BoxHit. The new pair's box 1 appears over the tower's top in column 8 and
// so lands in row 1 at once, which ends the game.
TEST_F(LandingTest, DropLandsAtOnceAndANewPairOverATakenCellLandsToo) {
  SetColumn(8, 2, kTower);
  PlaceBox(0, 1, 3, 'A');
  PlaceBox(1, 1, 4, 'B');
  // First spawn: "L" and "L", no help, no special tiles.
  host.randoms = {0.5, 0.999, 0.5, 0.999, 0.999, 0.999, 0.999, 0.999, 0.999, 0.999};
  engine.Drop();
  EXPECT_EQ(host.Lines({"cue"}).front(), "cue BoxHit.wav sync");
  EXPECT_EQ(engine.well().Board[19].substr(2, 2), "AB");
  EXPECT_EQ(engine.well().Board[1][7], 'L') << "the new pair's box 1 landed on row 1 at once";
  EXPECT_EQ(engine.well().Board[19][6], 'L') << "and its box 0 fell to the floor";
  EXPECT_TRUE(GameWentOver());
}

// An eraser or wild tile in box 0 lands without the BoxHit cue.
TEST_F(LandingTest, DropMakesNoThudForEraserOrWildTiles) {
  for (char tile : {'!', '?'}) {
    SetWell({});
    host.ClearLog();
    PlaceBox(0, 1, 3, tile);
    PlaceBox(1, 2, 3, 'B');
    engine.Drop();
    EXPECT_TRUE(host.Lines({"cue BoxHit"}).empty()) << tile;
  }
}

// Column 3 holds XYZZT from row 15, so box 0 stops at row 14 and box 1 stays right above it at row
// 13.
TEST_F(LandingTest, DropKeepsAVerticalPairTogether) {
  SetColumn(3, 15, "XYZZT");
  PlaceBox(0, 2, 3, 'A');
  PlaceBox(1, 1, 3, 'B');  // box 0 below box 1
  engine.Drop();
  EXPECT_EQ(Well(12), (std::vector<std::string>{"..............", "..B...........", "..A...........",
                                                 "..X...........", "..Y...........", "..Z...........",
                                                 "..Z...........", "..T..........."}));
}

// From row 17 two steps reach row 19, and a third step fixes A and B there.
TEST_F(LandingTest, StepDownMovesOneRowOrLands) {
  PlaceBox(0, 17, 3, 'A');
  PlaceBox(1, 17, 4, 'B');
  engine.StepDown();
  EXPECT_EQ(engine.well().PairRow, (std::array<std::int16_t, 2>{18, 18}));
  EXPECT_EQ(engine.model().MainBox[0].top, CellY(18));
  engine.StepDown();
  engine.StepDown();
  EXPECT_EQ(engine.well().Board[19].substr(2, 2), "AB");
}

// "COW" is the level's last word: the landing of "W" spells it at the next spawn.
class LevelEndTest : public LandingTest {
 protected:
  // C and O in columns 1 and 2 of row 19, with box 0's W at column 3, lay COW along the floor.
  LevelEndTest() {
    Arrange(engine).words().LevelWords[0] = engine.words().LevelWords[1] - 1;
    SetColumn(1, 19, "C");
    SetColumn(2, 19, "O");
    PlaceBox(0, 19, 3, 'W');
  }
};

// The landing fixes W, and the spawn after it finds COW, plays ClearBox, stops the music and logs
// events. The level then becomes 2 with Go showing.
TEST_F(LevelEndTest, FallTickCompletesTheLevelAfterTheSpawnSpellsTheLastWord) {
  PlaceBox(1, 19, 4, 'X');
  engine.FallTick();
  const auto lines = host.Lines({"cue ClearBox.wav sync", "music Stop", "events"});
  EXPECT_EQ(lines, (std::vector<std::string>{"cue ClearBox.wav sync", "music Stop", "events"}));
  EXPECT_EQ(engine.session().Level, 2);
  EXPECT_TRUE(engine.model().GoButtonVisible);
}

TEST_F(LevelEndTest, CompletedLevelClearsAGameOverFromTheSameTick) {
  SetColumn(10, 2, kTower);
  PlaceBox(1, 1, 10, 'Z');  // lands in row 1 beside the tower: a game over...
  PlaceBox(0, 19, 3, 'W');
  Arrange(engine).well().PairRow[1] = 1;
  engine.FallTick();  // ...but the spawn spells the last word, so the level completes
  EXPECT_FALSE(GameWentOver());
  EXPECT_EQ(engine.session().Level, 2);
  EXPECT_EQ(engine.session().GameOverState, 0);
}

// Drop checks for game over before the level's completion, so the same setup ends the game and
// stays on level 1.
TEST_F(LevelEndTest, DropTestsTheGameOverFirst) {
  SetColumn(10, 2, kTower);
  PlaceBox(1, 1, 10, 'Z');
  engine.Drop();
  EXPECT_TRUE(GameWentOver());
  EXPECT_EQ(engine.session().Level, 1);
}

// StepDown fixes the pair and the word is already spelled, yet the level advances only at the next
// FallTick.
TEST_F(LevelEndTest, StepDownLeavesTheCompletionToTheNextTick) {
  PlaceBox(1, 19, 4, 'X');
  engine.StepDown();
  EXPECT_EQ(engine.session().Level, 1);
  EXPECT_TRUE(engine.WordsAllSpelled());
  engine.FallTick();
  EXPECT_EQ(engine.session().Level, 2);
}

}  // namespace
}  // namespace tavro::testing
