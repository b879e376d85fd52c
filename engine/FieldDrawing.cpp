// Drawing into the field's persistent image. The field is never rebuilt from
// the board: every change of a cell changes the board and its 16 x 16 block
// together, and the clean background in Picture1 is what erased cells come from.

#include "engine/Engine.h"

namespace tavro {

void Engine::TileCopy() {
  if (BlitSrcDC == nullptr) return;
  GameScreen.CopyFrom(*BlitSrcDC, 0, 0, kCell, kCell, BlitX, BlitY);
}

void Engine::EraseBelow() {
  const Sprite& box = MainBox[LandingBox];
  BlitX = box.left;
  BlitY = box.top + kCell;
  BlitSrcDC = &Picture1;
  GameScreen.CopyFrom(Picture1, BlitX, BlitY, kCell, kCell, BlitX, BlitY);
  host_.Refresh();
}

void Engine::RestoreBlock(int x, int y, int width, int height) { GameScreen.CopyFrom(Picture1, x, y, width, height, x, y); }

void Engine::DrawBoxAtItsCell() {
  const Sprite& box = MainBox[LandingBox];
  BlitSrcDC = &TileImage(box.image);
  BlitX = box.left;
  BlitY = box.top;
  TileCopy();
}

void Engine::GravityCollapse() {
  if (GravityOn == 0) return;
  for (bool moved = true; moved;) {
    moved = false;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const char tile = Board[row][column - 1];
        if (tile == ' ' || !CellFree(row + 1, column)) continue;
        moved = true;
        Board[row][column - 1] = ' ';
        Board[row + 1][column - 1] = tile;
        RestoreBlock(CellX(column), CellY(row), kCell, kCell);
        // The collapse borrows box 1 as its tile source.
        SetBoxImage(1, LetterImage(tile));
        BlitSrcDC = &TileImage(MainBox[1].image);
        BlitX = CellX(column);
        BlitY = CellY(row + 1);
        TileCopy();
        host_.Refresh();
      }
    }
  }
}

}  // namespace tavro
