// Finding the active word in the well, removing and scoring it, and the
// word-points countdown.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Format.h"

namespace tavro {

namespace {

bool ReadsAs(std::string cells, const std::string& word) {
  if (cells == word) return true;
  std::reverse(cells.begin(), cells.end());
  return cells == word;
}

}  // namespace

void Engine::SetActiveWord() {
  LabWordList = UpperCase(WordList(LevelWords[0] + 1, Level, Theme));
  int highest = 0;
  int lowest = 100;
  for (unsigned char c : LabWordList) {
    highest = std::max<int>(highest, c);
    lowest = std::min<int>(lowest, c);
  }
  LetterHigh[Level] = static_cast<std::int16_t>(highest - 64);
  LetterLow[Level] = static_cast<std::int16_t>(lowest - 64);
}

void Engine::SearchRows() {
  for (;;) {
    const std::string word = UpperCase(LabWordList);
    const int length = static_cast<int>(word.size());
    bool found = false;
    for (int row = 1; row <= kRows && !found && length > 0; ++row)
      for (int column = 1; column <= kColumns + 1 - length && !found; ++column)
        if (ReadsAs(Board[row].substr(column - 1, length), word)) {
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
    const std::string word = UpperCase(LabWordList);
    const int length = static_cast<int>(word.size());
    bool found = false;
    for (int row = 1; row <= kRows + 1 - length && !found && length > 0; ++row)
      for (int column = 1; column <= kColumns && !found; ++column) {
        std::string cells;
        for (int i = 0; i < length; ++i) cells += Board[row + i][column - 1];
        if (ReadsAs(cells, word)) {
          RemoveWord(row, column, 1, 0, length);
          found = true;
        }
      }
    if (!found || WordsAllSpelled()) return;
  }
}

void Engine::RemoveWord(int row, int column, int rowStep, int columnStep, int length) {
  for (int i = 0; i < length; ++i) {
    const int r = row + i * rowStep;
    const int c = column + i * columnStep;
    Board[r][c - 1] = ' ';
    for (int frame : {kImageClearFrame1, kImageClearFrame2}) {
      PlayIfSoundsOn(cue::kClearBox, CueMode::Async);
      SetBoxImage(1, frame);
      BlitSrcDC = &TileImage(frame);
      BlitX = CellX(c);
      BlitY = CellY(r);
      TileCopy();
      host_.Refresh();
      host_.Wait(kClearFrameWait);
    }
    RestoreBlock(CellX(c), CellY(r), kCell, kCell);
    host_.Refresh();
  }
  LevelWords[0] += 1;
  WordList(LevelWords[0], Level, Theme).clear();
  if (LevelWords[0] < LevelWords[Level]) SetActiveWord();
  Score += WordPoints;
  ShowScore();
  Label5 = Counter(label::kWordsPrefix, LevelWords[Level] - LevelWords[0]);
  WordPoints = kWordPointsStart;
  GravityCollapse();
}

void Engine::PointsTick() {
  if (PointsFrozen == 1) return;
  if (WordPoints > 0) {
    WordPoints -= kWordPointsStep;
    Points = FormatGrouped(WordPoints);
  } else {
    WordPoints = 0;
    Points.assign(1, '0');  // (plain assignment trips a false -Wrestrict in GCC 12)
  }
}

}  // namespace tavro
