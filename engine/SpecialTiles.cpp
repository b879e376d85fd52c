// What glass, bombs, lava, erasers and wild tiles do when they land, and the
// column-stack bonus for three or more equal letters.

#include "engine/Engine.h"

namespace tavro {

void Engine::ShatterGlass() {
  Sprite& box = MainBox[LandingBox];
  SetBoxImage(LandingBox, kImageGlassShattered);
  host_.Refresh();
  PlayIfSoundsOn(cue::kGlass2, CueMode::Async);
  host_.Wait(kGlassWait);
  box.visible = false;
  host_.Refresh();
}

void Engine::ScatterBomb() {
  const int b = LandingBox;
  Sprite& box = MainBox[b];
  host_.Refresh();
  box.visible = false;
  for (int attempt = 0; attempt < 50; ++attempt) {
    PlayIfSoundsOn(cue::kSbomb2, CueMode::Async);
    const int column = RandomDraw(kColumns);
    const int row = RandomDraw(kRows);
    const char tile = Board[row][column - 1];
    if (tile == ' ') continue;
    Board[row][column - 1] = ' ';
    PairLetter[b] = tile;
    SetBoxImage(b, LetterImage(tile));
    box.left = CellX(column);
    box.top = CellY(row);
    RestoreBlock(box.left, box.top, kCell, kCell);
    box.visible = true;
    host_.Refresh();
    FlyUp();
  }
  box.visible = false;
}

void Engine::RowBomb() {
  MainBox[LandingBox].visible = false;
  host_.Refresh();
  ExplodeRow();
}

void Engine::ExplodeRow() {
  const int row = PairRow[LandingBox];
  const int y = CellY(row);
  constexpr int kFlashWidth = 298 - kWellLeft + 1;  // x = 76 to 298
  constexpr int kStripWidth = 298;
  PlayIfSoundsOn(cue::kPbomb2, CueMode::Async);
  for (int flash = 0; flash < 100; ++flash) {
    GameScreen.Fill(kWellLeft, y, kFlashWidth, kCell, kPalette16[RandomDraw(15)]);
    host_.Refresh();
  }
  GameScreen.Fill(kWellLeft, y, kFlashWidth, kCell, kPalette16[12]);
  host_.Refresh();
  Board[row] = std::string(kColumns, ' ');
  RestoreBlock(kWellLeft, y, kStripWidth, kCell);
  host_.Refresh();
}

void Engine::TurnIntoRandomLetter() {
  const int b = LandingBox;
  host_.Reseed();
  const int n = static_cast<int>(host_.Random() * 26);
  PairLetter[b] = static_cast<char>('A' + n);
  SetBoxImage(b, n + 1);
  Board[PairRow[b]][PairCol[b] - 1] = PairLetter[b];
}

void Engine::LavaAbove() {
  const int b = LandingBox;
  Sprite& box = MainBox[b];
  PlayIfSoundsOn(cue::kLava2, CueMode::Async);
  Board[PairRow[b] + 1][PairCol[b] - 1] = ' ';
  SetBoxImage(b, kImageLavaBurning);
  BlitSrcDC = &TileImage(kImageLavaBurning);
  BlitX = box.left;
  BlitY = box.top + kCell;
  TileCopy();
  box.visible = false;
  host_.Refresh();
  host_.Wait(kLavaWait);
  EraseBelow();
  TurnIntoRandomLetter();
  DrawBoxAtItsCell();
  host_.Refresh();
}

void Engine::LavaOnFloor() {
  Sprite& box = MainBox[LandingBox];
  SetBoxImage(LandingBox, kImageLavaBurning);
  host_.Refresh();
  PlayIfSoundsOn(cue::kLava2, CueMode::Async);
  host_.Wait(kLavaWait);
  TurnIntoRandomLetter();
  DrawBoxAtItsCell();
  host_.Refresh();
  box.visible = false;
  host_.Refresh();
}

void Engine::EraserAbove() {
  const int b = LandingBox;
  const char below = Board[PairRow[b] + 1][PairCol[b] - 1];
  PairLetter[b] = below;
  SetBoxImage(b, LetterImage(below));
  Board[PairRow[b] + 1][PairCol[b] - 1] = ' ';
  EraseBelow();
  PlayIfSoundsOn(cue::kEraser2, CueMode::Async);
  FlyUp();
}

void Engine::EraserOnFloor() {
  PlayIfSoundsOn(cue::kEraser2, CueMode::Async);
  MainBox[LandingBox].visible = false;
  host_.Refresh();
}

void Engine::WildTakesLetter() {
  const int b = LandingBox;
  if (PairRow[b] < kRows) {
    const char below = Board[PairRow[b] + 1][PairCol[b] - 1];
    PairLetter[b] = below;
    SetBoxImage(b, LetterImage(below));
    Board[PairRow[b]][PairCol[b] - 1] = below;
    PlayIfSoundsOn(cue::kWild2, CueMode::Async);
    DrawBoxAtItsCell();
  } else {
    TurnIntoRandomLetter();
    PlayIfSoundsOn(cue::kWild2, CueMode::Async);
    DrawBoxAtItsCell();
    host_.Refresh();
  }
}

void Engine::ColumnStack() {
  const int b = LandingBox;
  const char tile = PairLetter[b];
  const int top = PairRow[b];
  const int column = PairCol[b];
  int count = 0;
  while (top + count <= kRows && Board[top + count][column - 1] == tile) ++count;
  if (count < 3) return;
  Score += kColumnStackBonus;
  Sprite& box = MainBox[b];
  for (int i = 0; i < count; ++i) {
    // Erase below works on the cell under the box, so the hidden box walks down
    // one cell above each cell to clear.
    box.top = CellY(top + i) - kCell;
    EraseBelow();
    Board[top + i][column - 1] = ' ';
    PlayIfSoundsOn(cue::kClearBox, CueMode::Async);
  }
}

void Engine::FlyUp() {
  Sprite& box = MainBox[LandingBox];
  for (int y = box.top; y > kWellTop - 1; y -= kCell) {
    box.top = y;
    box.left += box.left > 203 ? -4 : 4;
    host_.Refresh();
  }
  box.visible = false;
}

}  // namespace tavro
