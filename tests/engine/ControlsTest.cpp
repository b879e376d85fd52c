/*
 * Drives the engine through KeyDown and checks the pair's cells, the boxes drawn on screen and the
 * host log of cues, music and messages. The fixture starts a "Cow" game on an empty well; tests
 * place the two falling boxes with PlaceBox and press keys. Case tables share one fixture, so each
 * round sets the well, boxes and counters it relies on and clears the log before counting. Tests
 * read KeyDown's result as whether the key was consumed.
 */
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

class ControlsTest : public EngineTest {
 protected:
  ControlsTest() {
    StartPlaying("Cow");
    SetWell({});
  }
  // '-' stands for vk::kMinus; every other character is passed as its own code, so letters use
  // their ASCII values.
  void Keys(const std::string& keys) {
    for (char k : keys) engine.KeyDown(k == '-' ? vk::kMinus : k);
  }
};

// With box 0 wild, "BC" gives the pair BC and leaves WildTyping at 3, while "BCD" sends D back
// into box 0 for DC and leaves 2. With only box 1 wild one letter fills it. The cheat value 1 lets
// both boxes take letters in turn.
TEST_F(ControlsTest, TypingIntoWildTiles) {
  struct Case { const char* name; char box0; char box1; int wildTyping; const char* keys; const char* pair; int after; };
  const Case cases[] = {
      {"wild box 0: first letter box 0, second box 1", '?', 'X', 0, "BC", "BC", 3},
      {"wild box 0: a third letter replaces box 0", '?', 'X', 0, "BCD", "DC", 2},
      {"wild box 1 only: one letter", 'X', '?', 0, "B", "XB", 0},
      {"wild cheat: box 0 and box 1 by turns", 'X', 'Y', 1, "BCDE", "DE", 3},
      {"the minus key types a hyphen", '?', 'X', 0, "-", "-X", 2},
  };
  for (const Case& c : cases) {
    PlaceBox(0, 3, 7, c.box0);
    PlaceBox(1, 3, 8, c.box1);
    // Arrange(engine) is how these tests set engine state directly.
    Arrange(engine).session().WildTyping = static_cast<std::int16_t>(c.wildTyping);
    host.ClearLog();
    Keys(c.keys);
    EXPECT_EQ(std::string({engine.well().PairLetter[0], engine.well().PairLetter[1]}), c.pair) << c.name;
    EXPECT_EQ(engine.session().WildTyping, c.after) << c.name;
    EXPECT_EQ(engine.model().MainBox[0].image, LetterImage(c.pair[0])) << c.name;
    EXPECT_EQ(engine.model().MainBox[1].image, LetterImage(c.pair[1])) << c.name;
    // One cue per key shows that every letter was taken as typing.
    EXPECT_EQ(host.Lines({"cue"}).size(), std::string(c.keys).size()) << c.name << ": one Wild2.wav per letter";
    EXPECT_EQ(engine.well().PairRow[0], 3) << c.name << ": letters do nothing else";
  }
}

// While a wild tile falls, P and R are typed as letters, so neither a pause message nor music
// appears. Once box 1 alone is wild and has taken its letter, P pauses again: music pause, the
// message, then music play.
TEST_F(ControlsTest, PAndRTypeLettersWhileAWildTileFalls) {
  PlaceBox(0, 3, 7, '?');
  PlaceBox(1, 3, 8, 'X');
  Keys("PR");
  EXPECT_EQ(std::string({engine.well().PairLetter[0], engine.well().PairLetter[1]}), "PR");
  EXPECT_TRUE(host.Lines({"message", "music"}).empty());
  // Once box 1 alone was typed, "P" pauses again.
  PlaceBox(0, 3, 7, 'X');
  PlaceBox(1, 3, 8, '?');
  Arrange(engine).session().WildTyping = 0;
  Keys("BP");
  EXPECT_EQ(host.Lines({"message", "music"}),
            (std::vector<std::string>{"music pause", "message TAVRO: Your game is paused.", "music play"}));
}

// Box 0 starts right of box 1 at (10,8). Each Up turns it a quarter clockwise around box 1 at
// (10,7): below (11,7), left (10,6), above (9,7), then right again. Box 1 never moves, and each
// turn plays Rotate.wav once.
TEST_F(ControlsTest, TurnsClockwiseAroundBox1) {
  PlaceBox(1, 10, 7, 'B');
  PlaceBox(0, 10, 8, 'A');  // right of box 1
  const std::pair<int, int> expected[] = {{11, 7}, {10, 6}, {9, 7}, {10, 8}};
  for (auto [row, column] : expected) {
    engine.KeyDown(vk::kUp);
    EXPECT_EQ(engine.well().PairRow[0], row);
    EXPECT_EQ(engine.well().PairCol[0], column);
    EXPECT_EQ(engine.model().MainBox[0].left, CellX(column));
    EXPECT_EQ(engine.model().MainBox[0].top, CellY(row));
  }
  EXPECT_EQ(host.Lines({"cue"}), std::vector<std::string>(4, "cue Rotate.wav async"));
  EXPECT_EQ(engine.well().PairRow[1], 10);
  EXPECT_EQ(engine.well().PairCol[1], 7);
}

// In each case the cell box 0 would turn into is outside the well or holds a tile. The turn is
// refused outright, with no sideways shift to make room and no cue. Numpad5 serves as the turn key
// here.
TEST_F(ControlsTest, TurnNeedsAFreeCellAndNoShifting) {
  struct Case { const char* name; int r0, c0, r1, c1; std::vector<std::string> well; };
  const Case cases[] = {
      {"box 0 left in row 1 cannot go above", 1, 4, 1, 5, {}},
      {"box 0 below box 1 in column 1 cannot go left", 6, 1, 5, 1, {}},
      {"on the floor box 0 cannot go below", 19, 5, 19, 4, {}},
      {"the target cell is taken", 18, 5, 18, 4, {"...X.........."}},
      {"box 0 above at the right wall", 4, 14, 5, 14, {}},
  };
  for (const Case& c : cases) {
    SetWell(c.well);
    PlaceBox(0, c.r0, c.c0, 'A');
    PlaceBox(1, c.r1, c.c1, 'B');
    host.ClearLog();
    engine.KeyDown(vk::kNumpad5);
    EXPECT_EQ(engine.well().PairRow[0], c.r0) << c.name;
    EXPECT_EQ(engine.well().PairCol[0], c.c0) << c.name;
    EXPECT_TRUE(host.Lines({"cue"}).empty()) << c.name;
  }
}

// A move shifts both boxes one column and keeps their offset, unless either box would leave
// columns 1 to 14 or enter a tile. In the last case the tile at column 6 of row 19 is beside box
// 0, so right is refused even though box 1's cell is clear.
TEST_F(ControlsTest, SideMovesStopAtWallsAndTiles) {
  struct Case { const char* name; int key; int c0, c1; std::vector<std::string> well; int after0; };
  const Case cases[] = {
      {"left", vk::kLeft, 5, 6, {}, 4},
      {"left at column 1", vk::kNumpad4, 1, 2, {}, 1},
      {"right", vk::kRight, 5, 6, {}, 6},
      {"right at column 14", vk::kNumpad6, 13, 14, {}, 13},
      {"left into a tile", vk::kLeft, 5, 6, {"...X.........."}, 5},
      {"right into a tile beside box 0 of a vertical pair", vk::kRight, 5, 5, {".....X........"}, 5},
  };
  for (const Case& c : cases) {
    SetWell(c.well);
    PlaceBox(0, 19, c.c0, 'A');
    // A pair given one column is stacked, with box 1 in row 18 above box 0; otherwise both boxes
    // sit on the floor row.
    PlaceBox(1, c.c0 == c.c1 ? 18 : 19, c.c1, 'B');
    engine.KeyDown(c.key);
    EXPECT_EQ(engine.well().PairCol[0], c.after0) << c.name;
    EXPECT_EQ(engine.well().PairCol[1] - engine.well().PairCol[0], c.c1 - c.c0) << c.name;
    EXPECT_EQ(engine.model().MainBox[0].left, CellX(c.after0)) << c.name;
  }
}

// With Go showing, every key returns false and does nothing, Space included. With no game running
// a move key logs nothing and leaves the pair alone. F1 is not taken in play, and with KeyPreview
// off even a move key is ignored.
TEST_F(ControlsTest, KeysAreIgnoredWhileGoShowsOrNoGameRuns) {
  Arrange(engine).model().GoButtonVisible = true;
  PlaceBox(0, 5, 5, 'A');
  PlaceBox(1, 5, 6, 'B');
  for (int key : {vk::kSpace, vk::kLeft, vk::kUp, vk::kDown, vk::kP, vk::kR, vk::kEscape, static_cast<int>('A')})
    EXPECT_FALSE(engine.KeyDown(key)) << key;
  Arrange(engine).model().GoButtonVisible = false;
  Arrange(engine).session().GameInProgress = 0;
  EXPECT_FALSE(engine.KeyDown(vk::kLeft));
  EXPECT_EQ(engine.well().PairCol[0], 5);
  EXPECT_TRUE(host.log.empty());
  Arrange(engine).session().GameInProgress = 1;
  EXPECT_FALSE(engine.KeyDown(vk::kF1));
  Arrange(engine).model().KeyPreview = false;
  EXPECT_FALSE(engine.KeyDown(vk::kLeft));
  EXPECT_EQ(engine.well().PairCol[0], 5);
}

TEST_F(ControlsTest, SpaceDropsAndIsConsumed) {
  PlaceBox(0, 5, 5, 'A');
  PlaceBox(1, 5, 6, 'B');
  EXPECT_TRUE(engine.KeyDown(vk::kSpace));
  EXPECT_EQ(engine.well().Board[19].substr(4, 2), "AB");
}

// Escape logs only minimise. With MusicOn at 0, R and F3 still each play Radio.wav and restart the
// music, moving from track 7 to Midi1.mid and then Midi2.mid.
TEST_F(ControlsTest, EscapeMinimisesAndRAndF3ChangeTheTuneEvenWithMusicOff) {
  engine.KeyDown(vk::kEscape);
  EXPECT_EQ(host.log, (std::vector<std::string>{"minimise"}));
  Arrange(engine).session().MusicOn = 0;
  Arrange(engine).music().MusicTrack = 7;
  host.ClearLog();
  engine.KeyDown(vk::kR);
  engine.KeyDown(vk::kF3);
  EXPECT_EQ(host.log, (std::vector<std::string>{"cue Radio.wav async", "music file Midi1.mid", "music STOP",
                                                "music CLOSE", "music OPEN", "music PLAY", "cue Radio.wav async",
                                                "music file Midi2.mid", "music STOP", "music CLOSE", "music OPEN",
                                                "music PLAY"}));
}

// After Reset and SetUpLevel with no game running, Enter presses Go and returns true. Play starts
// with the widgets and both boxes shown and WordPoints at 3,000,000. The log must show the timers
// stopped, the click, Midi1.mid opened and played, then the timers restarted, in that order.
TEST_F(ControlsTest, EnterPressesGoAndGoStartsPlay) {
  engine.Reset();
  Arrange(engine).session().GameInProgress = 0;
  engine.SetUpLevel();  // level 1: tune 0 chosen, not opened
  host.ClearLog();
  EXPECT_TRUE(engine.KeyDown(vk::kEnter));
  EXPECT_FALSE(engine.model().GoButtonVisible);
  EXPECT_FALSE(engine.model().GoButtonPressed);
  EXPECT_EQ(engine.session().GameInProgress, 1);
  EXPECT_EQ(engine.session().GameHalted, 0);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Save).enabled);
  EXPECT_TRUE(engine.model().Command3D1Visible && engine.model().Command3D2Visible);
  EXPECT_TRUE(engine.model().MainBox[0].visible && engine.model().MainBox[1].visible);
  EXPECT_EQ(engine.session().WordPoints, 3000000);
  EXPECT_EQ(engine.model().Points, "3,000,000");
  EXPECT_EQ(host.Lines({"cue Click", "music", "timer"}),
            (std::vector<std::string>{"timer Game off", "timer Points off", "cue Click.wav async", "music Stop",
                                      "music CLOSE", "music file Midi1.mid", "music Open", "music Play",
                                      "timer Game on", "timer Points on"}));
}

}  // namespace
}  // namespace tavro::testing
