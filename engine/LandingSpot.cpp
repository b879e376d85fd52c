#include "engine/LandingSpot.h"

#include "engine/Engine.h"

namespace tavro {

std::optional<std::array<Cell, 2>> LandingSpot(const Engine& engine) {
  if (!engine.model().MainBox[0].visible || !engine.model().MainBox[1].visible) return std::nullopt;
  const Well& well = engine.well();
  std::array<Cell, 2> at = {Cell{well.PairRow[0], well.PairCol[0]}, Cell{well.PairRow[1], well.PairCol[1]}};
  auto belowFree = [&](int box) { return engine.CellFree(at[box].row + 1, at[box].column); };
  // The same moves as the drop, on a copy of the pair's cells.
  if (at[0].row == at[1].row) {
    for (int box = 0; box < 2; ++box)
      while (belowFree(box)) ++at[box].row;
  } else {
    const int lower = at[1].row > at[0].row ? 1 : 0;
    while (belowFree(lower)) {
      ++at[0].row;
      ++at[1].row;
    }
  }
  return at;
}

}  // namespace tavro
