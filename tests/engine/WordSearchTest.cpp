// Finding the active word in rows and columns, removing and scoring it, the next
// word, and the word-points countdown.

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// A row with no tile in any of its kColumns cells, in the dot notation the fixture's SetWell and
// Well use for rows.
const std::string kEmptyRow(kColumns, '.');

class WordSearchTest : public EngineTest {
 protected:
  // Every test starts a game with "Cow" as the active word, then hands SetWell no rows, so each
  // test or case lays out the well itself.
  WordSearchTest() {
    StartPlaying("Cow");
    Arrange(engine).session().GravityOn = 0;  // tiles stay where the wells put them
    SetWell({});
  }
  // The level's words from slot 1; the first becomes active.
  void Words(const std::vector<std::string>& words) {
    // Slot i+1 of the session's current level and theme gets words[i]; slots beyond the list keep
    // what they held but lie past the count set below.
    for (std::size_t i = 0; i < words.size(); ++i)
      Arrange(engine).words().WordList(static_cast<int>(i) + 1, engine.session().Level, engine.session().Theme) =
          words[i];
    Arrange(engine).words().LevelWords[engine.session().Level] = static_cast<std::int16_t>(words.size());
    // LevelWords[0] counts the words already spelled in the level, and SetActiveWord takes the
    // slot after that count, so 0 here makes slot 1 active, just as 2 makes slot 3 active in the
    // active-word test.
    Arrange(engine).words().LevelWords[0] = 0;
    engine.SetActiveWord();
  }
  // Rows `top` downwards as given, every other row empty.
  void WellAt(int top, std::vector<std::string> rows) {
    // SetWell lays its rows against the bottom row, so padding to kRows - top + 1 rows puts the
    // first given row at row `top`: with the bottom row at 19, top 19 keeps one row, and top 1
    // with one given row adds 18 empty rows beneath it.
    rows.resize(static_cast<std::size_t>(kRows - top + 1), kEmptyRow);
    SetWell(rows);
  }
  std::vector<std::string> WellAt(int top, std::size_t count) const {
    // Reads from row `top` downwards and keeps only the first `count` rows, so a case compares
    // just the rows it laid out.
    auto rows = Well(top);
    rows.resize(count);
    return rows;
  }
  void Search() {
    // The host's log is cleared first so that Lines() afterwards holds only the cues and waits of
    // this search.
    host.ClearLog();
    engine.SearchRows();
  }
};

TEST_F(WordSearchTest, FindsTheWordInEveryDirectionUpToTheEdges) {
  struct Case {
    const char* name;
    const char* word;
    int top;
    std::vector<std::string> well, after;  // after the search; equal to well when nothing is found
  };
  const std::string e = kEmptyRow;
  // Each case lays `well` with its first row at `top`. Diagonals, gaps, a word split across a
  // row's end, and a hyphen slot that holds another letter or no tile are all misses, so the well
  // and the spelled count stay as they were.
  const Case cases[] = {
      {"row, forwards, from column 1", "Cat", 19, {"CAT..........."}, {e}},
      {"row, backwards, from column 1", "Cat", 19, {"TAC...X......."}, {"......X......."}},
      {"row, forwards, to column 14, top row", "Cat", 1, {"...........CAT"}, {e}},
      {"row, backwards, to column 14", "Cat", 19, {"...........TAC"}, {e}},
      {"row, between other letters", "Cat", 19, {"XCATX........."}, {"X...X........."}},
      {"column, downwards, to row 19", "Cat", 17, {"C.............", "A.............", "T............."}, {e, e, e}},
      {"column, downwards, from row 1", "Cat", 1, {".C............", ".A............", ".T............"}, {e, e, e}},
      {"column, upwards, from row 1", "Cat", 1, {".............T", ".............A", ".............C"}, {e, e, e}},
      {"column, upwards, to row 19", "Cat", 17, {"............T.", "............A.", "............C."}, {e, e, e}},
      {"ten letters backwards to column 14", "Rio-Grande", 19, {"..X.EDNARG-OIR"}, {"..X..........."}},
      {"hyphen tile in its place", "Sea-Shell", 19, {"SEA-SHELL....."}, {e}},
      {"diagonal", "Cat", 17, {"C.............", ".A............", "..T..........."}, {}},
      {"other diagonal, upwards", "Cat", 17, {"..C...........", ".A............", "T............."}, {}},
      {"one letter off at either end", "Cat", 19, {"CAX.XAT..TAX.."}, {}},
      {"a gap inside", "Cat", 19, {"CA.T.........."}, {}},
      {"split over a row's end", "Cat", 18, {"............CA", "T............."}, {}},
      {"letter in the hyphen's place", "Sea-Shell", 19, {"SEAXSHELL....."}, {}},
      {"no hyphen", "Sea-Shell", 19, {"SEA.SHELL....."}, {}},
  };
  for (const Case& c : cases) {
    // "Zzz" follows as the next word, so a find moves on to a word absent from every well here and
    // nothing else is removed.
    Words({c.word, "Zzz"});
    WellAt(c.top, c.well);
    Search();
    const auto& after = c.after.empty() ? c.well : c.after;
    EXPECT_EQ(WellAt(c.top, after.size()), after) << c.name;
    // One word is spelled on a hit and none on a miss.
    EXPECT_EQ(engine.words().LevelWords[0], c.after.empty() ? 0 : 1) << c.name;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.name;
  }
}

TEST_F(WordSearchTest, RemovesOnlyTheCopyMetFirstInScanOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> well, after;  // rows down to row 19
  };
  // The scan order these cases show: rows from the top, and within a row the leftmost start
  // whichever way the word reads; all rows before any column; columns by the row they start in,
  // then by column.
  const Case cases[] = {
      {"upper row first", {"...CAT........", "CAT..........."}, {"..............", "CAT..........."}},
      {"leftmost start first, whichever way it reads", {"TAC..CAT......"}, {".....CAT......"}},
      {"rows before columns, even a higher column",
       {"C.............", "A.............", "T.............", "..............", "....CAT......."},
       {"C.............", "A.............", "T.............", "..............", ".............."}},
      {"columns by start row first",
       {".........C....", ".C.......A....", ".A.......T....", ".T............"},
       {"..............", ".C............", ".A............", ".T............"}},
      {"then by column", {".C.......T....", ".A.......A....", ".T.......C...."},
       {".........T....", ".........A....", ".........C...."}},
  };
  for (const Case& c : cases) {
    Words({"Cat", "Dog", "Pig"});
    SetWell(c.well);
    Search();
    // Well(kRows + 1 - n) reads the last n rows, which are the rows each case laid out against the
    // bottom.
    EXPECT_EQ(Well(kRows + 1 - static_cast<int>(c.after.size())), c.after) << c.name;
    EXPECT_EQ(engine.words().LevelWords[0], 1) << c.name << ": the second copy is not credited to the next word";
    EXPECT_EQ(engine.model().LabWordList, "DOG") << c.name;
  }
}

TEST_F(WordSearchTest, NextWordIsSoughtAgainInTheSamePhase) {
  struct Case {
    const char* name;
    std::vector<std::string> well;  // rows down to row 19
    bool gravity;
    int spelled;           // words spelled by this search
    int spelledNextTime;   // and by the search after the next landing
  };
  // In the third case gravity drops the D and O left above the removed CAT onto the G below it,
  // making DOG in column 1 within the same search. In the last case a column CAT is found and the
  // DOG row must wait for the next search, because each pass scans rows before columns.
  const Case cases[] = {
      {"row, then a row above it", {"....DOG.......", "..............", "CAT..........."}, false, 2, 2},
      {"row, then a column", {"......D.......", "......O.......", "......G.......", "CAT..........."}, false, 2, 2},
      {"row whose removal drops the next word into a column",
       {"D.............", "O.............", "CAT...........", "GXY..........."}, true, 2, 2},
      {"column, then a column to its left", {"D........C....", "O........A....", "G........T...."}, false, 2, 2},
      {"column, then a row: only after the next landing",
       {".........C....", ".........A....", ".........T....", "DOG..........."}, false, 1, 2},
  };
  for (const Case& c : cases) {
    Words({"Cat", "Dog", "Pig"});
    Arrange(engine).session().GravityOn = c.gravity;
    SetWell(c.well);
    Search();
    EXPECT_EQ(engine.words().LevelWords[0], c.spelled) << c.name;
    // The second call stands for the search after the next landing; by then both Cat and Dog must
    // be gone, leaving Pig active.
    Search();
    EXPECT_EQ(engine.words().LevelWords[0], c.spelledNextTime) << c.name;
    EXPECT_EQ(engine.model().LabWordList, "PIG") << c.name;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.name;
  }
}

TEST_F(WordSearchTest, LastWordEndsTheSearchAndStaysOnDisplay) {
  // History, level 5: "Gold-Rush" is its fourth and last word, and level 10's first.
  StartPlaying("Watergate", 5, 6);
  Arrange(engine).session().GravityOn = 0;
  // Three words spelled, so SetActiveWord picks slot 4, "Gold-Rush".
  Arrange(engine).words().LevelWords[0] = 3;
  engine.SetActiveWord();
  SetWell({"GOLD-RUSH....."});
  // The same word in column 14, read upwards from row 19 to row 11; its G sits at the end of row
  // 19, beside the row copy, and is removed only if the search went on.
  SetColumn(14, 11, "HSUR-DLOG");
  Search();
  // Board strings hold column 1 at position 0 and show empty cells as spaces, so once the row copy
  // goes, row 19 holds only the column copy's G in its last place.
  EXPECT_EQ(engine.well().Board[19], std::string(13, ' ') + "G");
  // Index 13 is column 14, and row 11 holds the column copy's top letter, H.
  EXPECT_EQ(engine.well().Board[11][13], 'H') << "the column copy stays";
  EXPECT_EQ(engine.words().LevelWords[0], 4);
  EXPECT_TRUE(engine.WordsAllSpelled());
  EXPECT_EQ(engine.model().LabWordList, "GOLD-RUSH");
  // Label5 shows the words left in the level, here none.
  EXPECT_EQ(engine.model().Label5, "Words: 0");
  // A spelled word's slot is emptied in the table.
  EXPECT_EQ(engine.words().WordList(4, 5, 6), "");
  EXPECT_EQ(engine.words().WordList(1, 10, 6), "Gold-Rush") << "the same word at another level is another entry";
}

TEST_F(WordSearchTest, FoundWordAddsItsPointsAndMovesToTheNextWord) {
  // The score plus the word's points gives the total, shown with commas in Label3: 1,234,000 +
  // 2,999,000 = 4,233,000.
  struct Case { double score; std::int32_t points; const char* label; double total; };
  const Case cases[] = {
      {0, 3000000, "Score: 3,000,000", 3000000},
      {1234000, 2999000, "Score: 4,233,000", 4233000},
      {999999000, 3000000, "Score: 1,002,999,000", 1002999000},
      {0, 0, "Score: ", 0},  // run out: the word still counts, for nothing
  };
  for (const Case& c : cases) {
    Words({"Cat", "Dog", "Pig"});
    Arrange(engine).session().Score = c.score;
    Arrange(engine).session().WordPoints = c.points;
    Arrange(engine).model().Points = "0";
    SetWell({"CAT..........."});
    Search();
    EXPECT_EQ(engine.session().Score, c.total);
    EXPECT_EQ(engine.model().Label3, c.label);
    EXPECT_EQ(engine.model().Label5, "Words: 2");
    // The new word starts its countdown again at 3,000,000.
    EXPECT_EQ(engine.session().WordPoints, 3000000);
    EXPECT_EQ(engine.model().Points, "0") << "the label waits for the next countdown tick";
    EXPECT_EQ(engine.model().LabWordList, "DOG");
    // LetterLow and LetterHigh are indexed by level (level 1 here) and take the new word's
    // smallest and largest character codes less 64: DOG gives D = 4 and O = 15.
    EXPECT_EQ(engine.words().LetterLow[1], 'D' - 64);
    EXPECT_EQ(engine.words().LetterHigh[1], 'O' - 64);
    // Slot 1 is emptied as Cat is spelled, while slot 2 keeps Dog.
    EXPECT_EQ(engine.words().WordList(1, 1, 1), "");
    EXPECT_EQ(engine.words().WordList(2, 1, 1), "Dog");
    // One tick takes 1,000 off the fresh 3,000,000, and only now is the Points label written.
    engine.PointsTick();
    EXPECT_EQ(engine.model().Points, "2,999,000");
  }
}

TEST_F(WordSearchTest, RemovesLetterByLetterFromTheLeftWithTwoFrames) {
  // "CAT" read backwards: still removed from column 1 to column 3.
  Words({"Cat", "Dog"});
  SetWell({"TAC..........."});
  std::vector<std::string> shown;  // cells 1 to 3 of row 19 at each refresh
  host.onRefresh = [&] {
    std::string cells;
    for (int column = 1; column <= 3; ++column) {
      // Samples one pixel, 5 pixels right of and below the cell's CellX/CellY position.
      const std::uint32_t pixel = engine.model().GameScreen.At(CellX(column) + 5, CellY(19) + 5);
      char c = '?';
      // A match with the level picture at that spot counts as a cleared cell, '.'; the two
      // clear-frame tile colours give '1' and '2', a letter tile gives its letter, and anything
      // else gives '?'.
      if (pixel == engine.model().Picture1.At(CellX(column) + 5, CellY(19) + 5)) c = '.';
      else if (pixel == TileColour(kImageClearFrame1)) c = '1';
      else if (pixel == TileColour(kImageClearFrame2)) c = '2';
      else for (char letter : std::string("TAC")) if (pixel == TileColour(LetterImage(letter))) c = letter;
      cells += c;
    }
    shown.push_back(cells);
  };
  Search();
  // Nine refreshes, three per letter (frame 1, frame 2, then the bare picture), going from column
  // 1 to 3 even though the word reads from column 3 back to 1.
  EXPECT_EQ(shown, (std::vector<std::string>{"1AC", "2AC", ".AC", ".1C", ".2C", "..C", "..1", "..2", "..."}));
  std::vector<std::string> frame = {"cue ClearBox.wav async", "wait 0.09"};
  std::vector<std::string> expected;
  // Three letters times two frames gives six frames, each one a ClearBox cue followed by a 0.09 s
  // wait.
  for (int i = 0; i < 6; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(host.Lines({"cue", "wait"}), expected);

  host.onRefresh = nullptr;
  // With sounds off the cues go but the waits stay, which keeps the removal's pace.
  Arrange(engine).session().SoundsOn = 0;
  // DOG is now the active word, so this search finds it and removes it.
  SetWell({"DOG..........."});
  Search();
  EXPECT_EQ(host.Lines({"cue", "wait"}), std::vector<std::string>(6, "wait 0.09")) << "silent, same pace";
}

TEST_F(WordSearchTest, ActiveWordIsTheNextSlotInCapitalsWithItsLetterRange) {
  struct Case { const char* word; const char* caption; int low, high; };
  const Case cases[] = {
      {"Cow", "COW", 3, 23},
      {"Zebra", "ZEBRA", 1, 26},
      {"Red-Sea", "RED-SEA", -19, 19},  // a hyphen puts no lower bound on the letters
      {"X-ray", "X-RAY", -19, 25},
  };
  // Level 3 chooses both the table's level and the LetterLow/LetterHigh entry; with LevelWords[0]
  // at 2 the active word is slot 3.
  Arrange(engine).session().Level = 3;
  for (const Case& c : cases) {
    Arrange(engine).words().LevelWords[0] = 2;
    // Slot 3, level 3, theme 1.
    Arrange(engine).words().WordList(3, 3, 1) = c.word;
    engine.SetActiveWord();
    EXPECT_EQ(engine.model().LabWordList, c.caption);
    // Each code is the capital letter's character code less 64, so C = 3 and W = 23, and the
    // hyphen gives '-' - 64 = -19.
    EXPECT_EQ(engine.words().LetterLow[3], c.low) << c.word;
    EXPECT_EQ(engine.words().LetterHigh[3], c.high) << c.word;
  }
}

TEST_F(WordSearchTest, CountdownTakesAThousandATickDownToZero) {
  // Each tick takes 1,000 off while the countdown is not frozen; a frozen countdown leaves both
  // the value and the label untouched, which the "old" label placed before the tick reveals.
  struct Case { std::int32_t before; bool frozen; std::int32_t after; const char* label; };
  const Case cases[] = {
      {3000000, false, 2999000, "2,999,000"},
      {1000, false, 0, ""},  // exactly zero shows nothing for one tick
      {0, false, 0, "0"},
      {1500000, true, 1500000, "old"},
  };
  for (const Case& c : cases) {
    Arrange(engine).session().WordPoints = c.before;
    Arrange(engine).session().PointsFrozen = c.frozen;
    Arrange(engine).model().Points = "old";
    engine.PointsTick();
    EXPECT_EQ(engine.session().WordPoints, c.after) << c.before;
    EXPECT_EQ(engine.model().Points, c.label) << c.before;
  }
}

}  // namespace
}  // namespace tavro::testing
