#pragma once
// The well: the board of landed tiles, the falling pair and the scratch of the
// tile copy. Rows 1 to 19 hold 14 cells each; rows 0 and 20 stay empty so the
// cell test treats the top and the floor as taken.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace tavro {

struct Well {
  std::array<std::string, 21> Board;  // rows 1..19 of 14 cells; rows 0 and 20 stay empty
  std::array<std::int16_t, 2> PairCol{};
  std::array<std::int16_t, 2> PairRow{};
  std::array<char, 2> PairLetter{};
  std::int16_t LandingBox = 0;        // the box the landing handler works on
  const Image* BlitSrcDC = nullptr;   // source of the current tile copy
  int BlitX = 0;
  int BlitY = 0;

  // A cell is free only when it holds " "; rows 0 and 20 and columns past 14 are taken.
  bool CellFree(int row, int column) const;
  // Rows 1 to 19 all free.
  void Clear();
};

inline bool Well::CellFree(int row, int column) const {
  if (row < 0 || row > kRows + 1) return false;
  const std::string& text = Board[static_cast<std::size_t>(row)];
  if (column < 1 || column > static_cast<int>(text.size())) return false;
  return text[static_cast<std::size_t>(column - 1)] == ' ';
}

inline void Well::Clear() {
  for (int row = 1; row <= kRows; ++row) Board[static_cast<std::size_t>(row)] = std::string(kColumns, ' ');
}

}  // namespace tavro
