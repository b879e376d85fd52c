/*
 * Builds engine test state by writing fields directly through Arrange instead of playing, and
 * reads that state back. The constructor resets the engine, loads the word table and sets theme 1,
 * level 1, difficulty 2, and gravity, sounds and music on. StartPlaying then sets up a level with
 * a chosen active word and presses Go. SetWell, SetColumn and PlaceBox write letters into both the
 * board and the game screen so the two stay in step, and ScreenAgreesWithBoard checks that pixel
 * by pixel. Well reads the board back in the same dotted form that SetWell accepts.
 */
#include "tests/support/EngineFixture.h"

namespace tavro::testing {

EngineTest::EngineTest() {
  engine.Reset();
  engine.LoadWordTable();
  Arrange(engine).session().Theme = 1;
  Arrange(engine).session().Level = 1;
  Arrange(engine).session().Difficulty = 2;
  Arrange(engine).session().GravityOn = 1;
  Arrange(engine).session().SoundsOn = 1;
  Arrange(engine).session().MusicOn = 1;
}

// Theme and Level are set before SetUpLevel, and the word entry is written after it and before
// SetActiveWord. The log is cleared afterwards, so a case sees only its own moves.
void EngineTest::StartPlaying(const std::string& activeWord, int level, int theme) {
  Arrange(engine).session().Theme = static_cast<std::int16_t>(theme);
  Arrange(engine).session().Level = static_cast<std::int16_t>(level);
  engine.SetUpLevel();
  Arrange(engine).words().WordList(1, level, theme) = activeWord;
  engine.SetActiveWord();
  engine.PressGo();
  host.ClearLog();
}

// Rows are bottom-aligned: two rows fill kRows - 1 and kRows. The screen starts again from
// Picture1, '.' or ' ' leaves a cell empty, and characters beyond kColumns are ignored. Board rows
// count from 1, but columns index the string from 0.
void EngineTest::SetWell(const std::vector<std::string>& rows) {
  for (int row = 1; row <= kRows; ++row) Arrange(engine).well().Board[row] = std::string(kColumns, ' ');
  Arrange(engine).model().GameScreen = engine.model().Picture1;
  const int first = kRows - static_cast<int>(rows.size()) + 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = first + static_cast<int>(i);
    for (int column = 1; column <= kColumns && column <= static_cast<int>(rows[i].size()); ++column) {
      const char c = rows[i][column - 1];
      if (c == '.' || c == ' ') continue;
      Arrange(engine).well().Board[row][column - 1] = c;
      Arrange(engine).model().GameScreen.Fill(CellX(column), CellY(row), kCell, kCell, TileColour(LetterImage(c)));
    }
  }
}

// Writes downward from fromRow without clearing other cells; the caller must keep fromRow +
// letters.size() - 1 within kRows.
void EngineTest::SetColumn(int column, int fromRow, const std::string& letters) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const int row = fromRow + static_cast<int>(i);
    Arrange(engine).well().Board[row][column - 1] = letters[i];
    Arrange(engine).model().GameScreen.Fill(CellX(column), CellY(row), kCell, kCell,
                                            TileColour(LetterImage(letters[i])));
  }
}

// Returns rows first through kRows with blanks as '.', the same form that SetWell accepts.
std::vector<std::string> EngineTest::Well(int first) const {
  std::vector<std::string> rows;
  for (int row = first; row <= kRows; ++row) {
    std::string text = engine.well().Board[row];
    for (char& c : text) if (c == ' ') c = '.';
    rows.push_back(text);
  }
  return rows;
}

void EngineTest::PlaceBox(int box, int row, int column, char tile) {
  Arrange(engine).well().PairRow[box] = static_cast<std::int16_t>(row);
  Arrange(engine).well().PairCol[box] = static_cast<std::int16_t>(column);
  Arrange(engine).well().PairLetter[box] = tile;
  Sprite& sprite = Arrange(engine).model().MainBox[box];
  sprite.left = CellX(column);
  sprite.top = CellY(row);
  sprite.visible = true;
  // An image of 0 means no special tile matched, so the letter's own image is used; if several
  // entries match, the last one wins.
  int image = 0;
  for (const auto& odds : kSpecialTileOdds)
    if (odds.tile == tile) image = odds.image;
  sprite.image = image ? image : LetterImage(tile);
}

::testing::AssertionResult EngineTest::ScreenAgreesWithBoard() const {
  // Every pixel of every cell is compared: blank cells must show Picture1 and filled cells their
  // tile colour. The first mismatch is reported with its cell and pixel.
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) {
      const char c = engine.well().Board[row][column - 1];
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
          const int px = CellX(column) + x, py = CellY(row) + y;
          const std::uint32_t expected = c == ' ' ? engine.model().Picture1.At(px, py) : TileColour(LetterImage(c));
          if (engine.model().GameScreen.At(px, py) != expected)
            return ::testing::AssertionFailure()
                   << "cell (" << row << ", " << column << ") holding '" << c << "' differs at pixel (" << px
                   << ", " << py << ")";
        }
    }
  return ::testing::AssertionSuccess();
}

}  // namespace tavro::testing
