// Drawing into the field's persistent image. The field is never rebuilt from
// the board: every change of a cell changes the board and its 16 x 16 block
// together, and the clean background in Picture1 is what erased cells come from.

#include "engine/Engine.h"

namespace tavro {

void Engine::TileCopy() {
  if (well_.BlitSrcDC == nullptr) return;
  model_.GameScreen.CopyFrom(*well_.BlitSrcDC, 0, 0, kCell, kCell, well_.BlitX, well_.BlitY);
}

void Engine::EraseBelow() {
  const Sprite& box = model_.MainBox[well_.LandingBox];
  well_.BlitX = box.left;
  well_.BlitY = box.top + kCell;
  well_.BlitSrcDC = &model_.Picture1;
  model_.GameScreen.CopyFrom(model_.Picture1, well_.BlitX, well_.BlitY, kCell, kCell, well_.BlitX, well_.BlitY);
  host_.Refresh();
}

void Engine::RestoreBlock(int x, int y, int width, int height) {
  model_.GameScreen.CopyFrom(model_.Picture1, x, y, width, height, x, y);
}

void Engine::DrawBoxAtItsCell() {
  const Sprite& box = model_.MainBox[well_.LandingBox];
  well_.BlitSrcDC = &TileImage(box.image);
  well_.BlitX = box.left;
  well_.BlitY = box.top;
  TileCopy();
}

void Engine::GravityCollapse() {
  if (session_.GravityOn == 0) return;
  for (bool moved = true; moved;) {
    moved = false;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const char tile = well_.Board[row][column - 1];
        if (tile == ' ' || !CellFree(row + 1, column)) continue;
        moved = true;
        well_.Board[row][column - 1] = ' ';
        well_.Board[row + 1][column - 1] = tile;
        RestoreBlock(CellX(column), CellY(row), kCell, kCell);
        // The collapse borrows box 1 as its tile source.
        SetBoxImage(1, LetterImage(tile));
        well_.BlitSrcDC = &TileImage(model_.MainBox[1].image);
        well_.BlitX = CellX(column);
        well_.BlitY = CellY(row + 1);
        TileCopy();
        host_.Refresh();
      }
    }
  }
}

}  // namespace tavro
