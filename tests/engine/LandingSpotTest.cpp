// The landing marker's cells: where the drop really puts the pair.

#include "engine/LandingSpot.h"
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

class LandingSpotTest : public EngineTest {
 protected:
  LandingSpotTest() {
    Arrange(engine).session().GravityOn = 0;  // a hanging tile stays put, as the wells are drawn
    StartPlaying("Cow");
  }
};

// LandingSpot gives each box's resting cell without moving the pair. A side-by-side pair can split
// over an uneven floor, while a vertical pair stacks. In the overhang case column 7 has tiles at
// rows 16 and 19, so box 0 stops at 15. Space then drops the pair, and the board must hold J and K
// at those very cells.
TEST_F(LandingSpotTest, WhereTheDropPutsEachBox) {
  struct Case {
    const char* name;
    std::vector<std::string> well;  // the last row is row 19
    Cell box0, box1;                // where the pair is
    Cell rest0, rest1;              // where the drop puts it
  };
  const Case cases[] = {
      {"side by side on an empty well", {}, {1, 7}, {1, 8}, {19, 7}, {19, 8}},
      {"side by side over an uneven floor",
       {"......X.......", "......X.......", "......XX......"}, {3, 7}, {3, 8}, {16, 7}, {18, 8}},
      {"box 0 on the right, over a deep hole", {"..........XX.X", "..........XX.X"}, {5, 13}, {5, 12}, {19, 13}, {17, 12}},
      {"box 0 above box 1", {"....X........."}, {4, 5}, {5, 5}, {17, 5}, {18, 5}},
      {"box 0 below box 1", {"....X........."}, {5, 5}, {4, 5}, {18, 5}, {17, 5}},
      {"against the left wall", {"X.............", "XX............"}, {2, 1}, {2, 2}, {17, 1}, {18, 2}},
      {"against the right wall", {".............X"}, {9, 14}, {10, 14}, {17, 14}, {18, 14}},
      {"under an overhang the box stops at the tile above the gap",
       {"......X.......", "..............", "..............", "......X......."}, {2, 7}, {2, 8}, {15, 7}, {19, 8}},
      {"already resting", {"..XY.........."}, {18, 3}, {18, 4}, {18, 3}, {18, 4}},
  };
  for (const Case& c : cases) {
    SetWell(c.well);
    PlaceBox(0, c.box0.row, c.box0.column, 'J');
    PlaceBox(1, c.box1.row, c.box1.column, 'K');
    const auto spot = LandingSpot(engine);
    ASSERT_TRUE(spot.has_value()) << c.name;
    EXPECT_EQ((*spot)[0], c.rest0) << c.name << ": box 0 at " << (*spot)[0].row << "," << (*spot)[0].column;
    EXPECT_EQ((*spot)[1], c.rest1) << c.name << ": box 1 at " << (*spot)[1].row << "," << (*spot)[1].column;
    EXPECT_EQ(engine.well().PairRow[0], c.box0.row) << c.name << ": the pair itself stays where it is";

    // The drop itself agrees.
    engine.KeyDown(vk::kSpace);
    // Board rows are indexed by row number, but columns count from 0, hence column - 1.
    EXPECT_EQ(engine.well().Board[c.rest0.row][c.rest0.column - 1], 'J') << c.name;
    EXPECT_EQ(engine.well().Board[c.rest1.row][c.rest1.column - 1], 'K') << c.name;
  }
}

// With box 1 hidden there is no pair to mark, so no value comes back.
TEST_F(LandingSpotTest, NothingWhileABoxIsHidden) {
  PlaceBox(0, 3, 7, 'J');
  PlaceBox(1, 3, 8, 'K');
  Arrange(engine).model().MainBox[1].visible = false;
  EXPECT_FALSE(LandingSpot(engine).has_value());
}

}  // namespace
}  // namespace tavro::testing
