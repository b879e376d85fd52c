// What glass, bombs, lava, erasers and wild tiles do when they land, and the
// column-stack bonus for three or more equal letters.

#include "engine/Engine.h"

namespace tavro {

// Only the box's image and visibility change here; the board is left alone. The shattered image is
// refreshed onto the screen first, so the player sees it for kGlassWait (0.05 s) before the box is
// hidden.
void Engine::ShatterGlass() {
  Sprite& box = model_.MainBox[well_.LandingBox];
  SetBoxImage(well_.LandingBox, kImageGlassShattered);
  host_.Refresh();
  PlayIfSoundsOn(cue::kGlass2, CueMode::Async);
  host_.Wait(kGlassWait);
  box.visible = false;
  host_.Refresh();
}

// Makes 50 tries at a random cell, and the cue plays on every try. An empty cell still uses up a
// try, so at most 50 tiles are lifted. Each tile that is found is cleared from the board, loaded
// into the hidden landing box at that cell, and flown off the top.
void Engine::ScatterBomb() {
  const int b = well_.LandingBox;
  Sprite& box = model_.MainBox[b];
  host_.Refresh();
  box.visible = false;
  for (int attempt = 0; attempt < 50; ++attempt) {
    PlayIfSoundsOn(cue::kSbomb2, CueMode::Async);
    const int column = RandomDraw(kColumns);
    const int row = RandomDraw(kRows);
    const char tile = well_.Board[row][column - 1];
    if (tile == ' ') continue;
    well_.Board[row][column - 1] = ' ';
    well_.PairLetter[b] = tile;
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
  model_.MainBox[well_.LandingBox].visible = false;
  host_.Refresh();
  ExplodeRow();
}

// Flashes 100 random colours from the first 15 palette entries over the row's strip, settles on
// entry 12, and then empties the row's board text to 14 spaces.
void Engine::ExplodeRow() {
  const int row = well_.PairRow[well_.LandingBox];
  const int y = CellY(row);
  constexpr int kFlashWidth = 298 - kWellLeft + 1;  // x = 76 to 298
  constexpr int kStripWidth = 298;
  PlayIfSoundsOn(cue::kPbomb2, CueMode::Async);
  for (int flash = 0; flash < 100; ++flash) {
    model_.GameScreen.Fill(kWellLeft, y, kFlashWidth, kCell, kPalette16[RandomDraw(15)]);
    host_.Refresh();
  }
  model_.GameScreen.Fill(kWellLeft, y, kFlashWidth, kCell, kPalette16[12]);
  host_.Refresh();
  well_.Board[row] = std::string(kColumns, ' ');
  RestoreBlock(kWellLeft, y, kStripWidth, kCell);
  host_.Refresh();
}

// Random() is multiplied by 26 and truncated, giving n from 0 to 25. Image n + 1 is that letter's
// image, so n = 0 gives 'A' with image 1. The letter is also written into the board at the box's
// cell.
void Engine::TurnIntoRandomLetter() {
  const int b = well_.LandingBox;
  host_.Reseed();
  const int n = static_cast<int>(host_.Random() * 26);
  well_.PairLetter[b] = static_cast<char>('A' + n);
  SetBoxImage(b, n + 1);
  well_.Board[well_.PairRow[b]][well_.PairCol[b] - 1] = well_.PairLetter[b];
}

// The cell below is emptied on the board, and the burning image is drawn there. After kLavaWait
// (0.5 s) the cell is erased on screen, and the lava box itself becomes a random letter.
void Engine::LavaAbove() {
  const int b = well_.LandingBox;
  Sprite& box = model_.MainBox[b];
  PlayIfSoundsOn(cue::kLava2, CueMode::Async);
  well_.Board[well_.PairRow[b] + 1][well_.PairCol[b] - 1] = ' ';
  SetBoxImage(b, kImageLavaBurning);
  well_.BlitSrcDC = &TileImage(kImageLavaBurning);
  well_.BlitX = box.left;
  well_.BlitY = box.top + kCell;
  TileCopy();
  box.visible = false;
  host_.Refresh();
  host_.Wait(kLavaWait);
  EraseBelow();
  TurnIntoRandomLetter();
  DrawBoxAtItsCell();
  host_.Refresh();
}

// With no cell beneath it to burn, lava on the floor only shows its burning image and then turns
// into a random letter.
void Engine::LavaOnFloor() {
  Sprite& box = model_.MainBox[well_.LandingBox];
  SetBoxImage(well_.LandingBox, kImageLavaBurning);
  host_.Refresh();
  PlayIfSoundsOn(cue::kLava2, CueMode::Async);
  host_.Wait(kLavaWait);
  TurnIntoRandomLetter();
  DrawBoxAtItsCell();
  host_.Refresh();
  box.visible = false;
  host_.Refresh();
}

// The eraser takes over the letter below it, empties that cell, and carries the letter off the
// top, so the tile beneath it is removed.
void Engine::EraserAbove() {
  const int b = well_.LandingBox;
  const char below = well_.Board[well_.PairRow[b] + 1][well_.PairCol[b] - 1];
  well_.PairLetter[b] = below;
  SetBoxImage(b, LetterImage(below));
  well_.Board[well_.PairRow[b] + 1][well_.PairCol[b] - 1] = ' ';
  EraseBelow();
  PlayIfSoundsOn(cue::kEraser2, CueMode::Async);
  FlyUp();
}

void Engine::EraserOnFloor() {
  PlayIfSoundsOn(cue::kEraser2, CueMode::Async);
  model_.MainBox[well_.LandingBox].visible = false;
  host_.Refresh();
}

// Above the floor, the wild tile copies the letter below into its own cell; for example, a wild
// tile over an 'E' becomes an 'E'. On the floor row there is nothing below it, so it becomes a
// random letter.
void Engine::WildTakesLetter() {
  const int b = well_.LandingBox;
  if (well_.PairRow[b] < kRows) {
    const char below = well_.Board[well_.PairRow[b] + 1][well_.PairCol[b] - 1];
    well_.PairLetter[b] = below;
    SetBoxImage(b, LetterImage(below));
    well_.Board[well_.PairRow[b]][well_.PairCol[b] - 1] = below;
    PlayIfSoundsOn(cue::kWild2, CueMode::Async);
    DrawBoxAtItsCell();
  } else {
    TurnIntoRandomLetter();
    PlayIfSoundsOn(cue::kWild2, CueMode::Async);
    DrawBoxAtItsCell();
    host_.Refresh();
  }
}

// Counts equal tiles from the box's row downward; for example, the same letter in rows 17, 18 and
// 19 gives a count of 3 and adds 100000 to the score.
void Engine::ColumnStack() {
  const int b = well_.LandingBox;
  const char tile = well_.PairLetter[b];
  const int top = well_.PairRow[b];
  const int column = well_.PairCol[b];
  int count = 0;
  while (top + count <= kRows && well_.Board[top + count][column - 1] == tile) ++count;
  if (count < 3) return;
  session_.Score += kColumnStackBonus;
  Sprite& box = model_.MainBox[b];
  for (int i = 0; i < count; ++i) {
    // Erase below works on the cell under the box, so the hidden box walks down
    // one cell above each cell to clear.
    box.top = CellY(top + i) - kCell;
    EraseBelow();
    well_.Board[top + i][column - 1] = ' ';
    PlayIfSoundsOn(cue::kClearBox, CueMode::Async);
  }
}

// Moves the box up one cell per refresh until it rises above kWellTop. Each step drifts it 4 px
// toward x = 203 before it is hidden.
void Engine::FlyUp() {
  Sprite& box = model_.MainBox[well_.LandingBox];
  for (int y = box.top; y > kWellTop - 1; y -= kCell) {
    box.top = y;
    box.left += box.left > 203 ? -4 : 4;
    host_.Refresh();
  }
  box.visible = false;
}

}  // namespace tavro
