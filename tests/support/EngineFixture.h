#pragma once
// A fresh engine on the fake host, with wells written as rows of letters.
// In a well picture "." is an empty cell; the last row given is row 19.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/VolumeContent.h"
#include "engine/Engine.h"
#include "tests/support/EngineTestAccess.h"
#include "tests/support/FakeHost.h"

namespace tavro::testing {

class EngineTest : public ::testing::Test {
 protected:
  FakeHost host;
  Engine engine{host, Volume1()};

  EngineTest();

  // A level set up and started with GO, with the given active word (any word,
  // written into the current level's slot 1); log cleared afterwards.
  void StartPlaying(const std::string& activeWord = "Cow", int level = 1, int theme = 1);

  // Fills rows from the bottom up: rows.back() is row 19. Rows above are emptied.
  // Letters are drawn into the field so that the screen agrees with the board.
  void SetWell(const std::vector<std::string>& rows);
  // Writes `letters` into one column from `fromRow` downwards (board and screen).
  void SetColumn(int column, int fromRow, const std::string& letters);
  // Rows `first` to 19 with "." for empty cells.
  std::vector<std::string> Well(int first = 1) const;

  // The random number that makes a draw from 1 to n give k (and Int(random x n) give k - 1).
  static double DrawOf(int k, int n) { return (k - 0.5) / n; }

  // Places box b at (row, column) holding `tile`, visible.
  void PlaceBox(int box, int row, int column, char tile);

  // Every cell of the field shows its tile (the fake tile colour) or, when free, the
  // clean background.
  ::testing::AssertionResult ScreenAgreesWithBoard() const;
};

}  // namespace tavro::testing
