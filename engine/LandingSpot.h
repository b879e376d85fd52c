#pragma once
// Where the falling pair would come to rest if it were dropped now, for the
// landing marker. Only the board and the pair are read; nothing is changed.

#include <array>
#include <optional>

namespace tavro {

class Engine;

struct Cell {
  int row = 0;
  int column = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells of box 0 and box 1 after a drop: side by side each box falls on its
// own; one above the other they fall together until the lower one is blocked.
// A special tile is taken to rest where it stops, before it acts. Nothing while
// either box is hidden (between pairs, while GO shows, during a landing).
std::optional<std::array<Cell, 2>> LandingSpot(const Engine& engine);

}  // namespace tavro
