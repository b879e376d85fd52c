// Finding the active word in the well, removing and scoring it, and the
// word-points countdown.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Format.h"

namespace tavro {

namespace {

// A copy is reversed, so the cells match the word forwards or backwards: "TAC" matches "CAT".
bool ReadsAs(std::string cells, const std::string& word) {
  if (cells == word) return true;
  std::reverse(cells.begin(), cells.end());
  return cells == word;
}

}  // namespace

void Engine::SetActiveWord() {
  // The active word is the slot after the count of words done: with 2 done, slot 3.
  model_.LabWordList = UpperCase(words_.WordList(words_.LevelWords[0] + 1, session_.Level, session_.Theme));
  int highest = 0;
  int lowest = 100;
  for (unsigned char c : model_.LabWordList) {
    highest = std::max<int>(highest, c);
    lowest = std::min<int>(lowest, c);
  }
  // Letters are stored as alphabet positions, 64 below their codes: for "CAT" the high 'T' (84)
  // gives 20 and the low 'A' (65) gives 1.
  words_.LetterHigh[session_.Level] = static_cast<std::int16_t>(highest - 64);
  words_.LetterLow[session_.Level] = static_cast<std::int16_t>(lowest - 64);
}

void Engine::SearchRows() {
  // Each pass re-reads the word, as a removal activates the next one; the loop ends when no row
  // holds it, or returns once all words are spelled.
  for (;;) {
    const std::string word = UpperCase(model_.LabWordList);
    const int length = static_cast<int>(word.size());
    bool found = false;
    // The column bound keeps the slice inside the row: if kColumns is 10 and the word has 4
    // letters, starts run from 1 to 7.
    for (int row = 1; row <= kRows && !found && length > 0; ++row)
      for (int column = 1; column <= kColumns + 1 - length && !found; ++column)
        if (ReadsAs(well_.Board[row].substr(column - 1, length), word)) {
          RemoveWord(row, column, 0, 1, length);
          found = true;
        }
    if (!found) break;
    if (WordsAllSpelled()) return;
  }
  SearchColumns();
}

void Engine::SearchColumns() {
  for (;;) {
    const std::string word = UpperCase(model_.LabWordList);
    const int length = static_cast<int>(word.size());
    bool found = false;
    for (int row = 1; row <= kRows + 1 - length && !found && length > 0; ++row)
      for (int column = 1; column <= kColumns && !found; ++column) {
        std::string cells;
        for (int i = 0; i < length; ++i) cells += well_.Board[row + i][column - 1];
        if (ReadsAs(cells, word)) {
          RemoveWord(row, column, 1, 0, length);
          found = true;
        }
      }
    if (!found || WordsAllSpelled()) return;
  }
}

// Steps of (0,1) read across and (1,0) read down; each cell is blanked, played through two clear
// frames, then has its background restored.
void Engine::RemoveWord(int row, int column, int rowStep, int columnStep, int length) {
  for (int i = 0; i < length; ++i) {
    const int r = row + i * rowStep;
    const int c = column + i * columnStep;
    well_.Board[r][c - 1] = ' ';
    for (int frame : {kImageClearFrame1, kImageClearFrame2}) {
      PlayIfSoundsOn(cue::kClearBox, CueMode::Async);
      SetBoxImage(1, frame);
      well_.BlitSrcDC = &TileImage(frame);
      well_.BlitX = CellX(c);
      well_.BlitY = CellY(r);
      TileCopy();
      host_.Refresh();
      host_.Wait(kClearFrameWait);
    }
    RestoreBlock(CellX(c), CellY(r), kCell, kCell);
    host_.Refresh();
  }
  words_.LevelWords[0] += 1;
  // After the increment the count equals the spelled word's slot, so that slot is the one emptied.
  words_.WordList(words_.LevelWords[0], session_.Level, session_.Theme).clear();
  if (words_.LevelWords[0] < words_.LevelWords[session_.Level]) SetActiveWord();
  // Scores the countdown's current points, then restarts it for the next word.
  session_.Score += session_.WordPoints;
  ShowScore();
  model_.Label5 = Counter(label::kWordsPrefix, words_.LevelWords[session_.Level] - words_.LevelWords[0]);
  session_.WordPoints = kWordPointsStart;
  GravityCollapse();
}

void Engine::PointsTick() {
  if (session_.PointsFrozen == 1) return;
  // Only a positive value drops a step; zero or below is shown as 0.
  if (session_.WordPoints > 0) {
    session_.WordPoints -= kWordPointsStep;
    model_.Points = FormatGrouped(session_.WordPoints);
  } else {
    session_.WordPoints = 0;
    model_.Points.assign(1, '0');  // (plain assignment trips a false -Wrestrict in GCC 12)
  }
}

}  // namespace tavro
