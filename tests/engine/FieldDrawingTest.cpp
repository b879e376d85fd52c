/*
 * Checks how the engine redraws the playing field. It covers gravity moving loose tiles down while
 * the screen follows, erasing and restoring single cells from the background Picture1, and copying
 * one tile image onto the screen. The fixture sets level 1 and clears the log so that refresh
 * counts start at zero.
 */
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

class FieldDrawingTest : public EngineTest {
 protected:
  FieldDrawingTest() {
    Arrange(engine).session().Level = 1;
    engine.SetUpLevel();
    host.ClearLog();
  }
};

// SetWell's 15 rows end at row 19, so the first given row is row 5. Each loose tile falls to the
// lowest free cell of its column and keeps its order, and Well(16) returns rows 16 to 19.
TEST_F(FieldDrawingTest, GravitySettlesLooseTilesAndTheScreenFollows) {
  SetWell({
      "....A.........",  // row 5
      "....-..Q......",
      "..............",
      "..............",
      "....C.........",  // row 9
      "..............", "..............", "..............", "..............", "..............",
      "..............", "..............", "..............",
      ".......R......",  // row 18
      "..............",  // row 19
  });
  engine.GravityCollapse();
  EXPECT_EQ(Well(16), (std::vector<std::string>{"..............", "....A.........", "....-..Q......",
                                                 "....C..R......"}));
  EXPECT_TRUE(ScreenAgreesWithBoard());
  EXPECT_EQ(engine.model().MainBox[1].image, LetterImage('A')) << "box 1 keeps the last tile it moved";
  // One refresh for every single move: A 12 rows, - 12, C 10, Q 12, R 1.
  EXPECT_EQ(host.Lines({"refresh"}).size(), 47u);
}

// With GravityOn at 0 the A in row 16 stays, and nothing is drawn or logged.
TEST_F(FieldDrawingTest, WithoutGravityHangingTilesStay) {
  SetWell({"....A.........", "..............", "..............", ".............."});
  Arrange(engine).session().GravityOn = 0;
  engine.GravityCollapse();
  EXPECT_EQ(engine.well().Board[16][4], 'A');
  EXPECT_TRUE(host.log.empty());
}

// EraseBelow clears the cell under the landing box, so with MainBox[1] at (17,3) that is (18,3);
// RestoreBlock restores the 16-by-16 block at (19,5). Every pixel inside those two cells must
// match Picture1 and every other pixel its earlier value, with a single refresh.
TEST_F(FieldDrawingTest, EraseBelowAndRestoreBlockTouchOnlyTheirPixels) {
  SetWell({"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"});
  const Image before = engine.model().GameScreen;
  Arrange(engine).well().LandingBox = 1;
  Arrange(engine).model().MainBox[1].left = CellX(3);
  Arrange(engine).model().MainBox[1].top = CellY(17);
  engine.EraseBelow();  // the cell (18, 3)
  engine.RestoreBlock(CellX(5), CellY(19), 16, 16);
  for (int y = 0; y < kFieldHeight; ++y)
    for (int x = 0; x < kFieldWidth; ++x) {
      const bool erased = (x >= CellX(3) && x < CellX(4) && y >= CellY(18) && y < CellY(19)) ||
                          (x >= CellX(5) && x < CellX(6) && y >= CellY(19) && y < CellY(20));
      ASSERT_EQ(engine.model().GameScreen.At(x, y), erased ? engine.model().Picture1.At(x, y) : before.At(x, y))
          << "pixel (" << x << ", " << y << ")";
    }
  EXPECT_EQ(host.log, (std::vector<std::string>{"refresh"}));
}

// TileCopy draws from BlitSrcDC at BlitX, BlitY. Both corners of the 16-pixel cell take the tile's
// colour, and the pixel just right of it keeps the background.
TEST_F(FieldDrawingTest, TileCopyDrawsOneCellFromItsSource) {
  Arrange(engine).well().BlitSrcDC = &engine.TileImage(kImageHyphen);
  Arrange(engine).well().BlitX = CellX(14);
  Arrange(engine).well().BlitY = CellY(19);
  engine.TileCopy();
  EXPECT_EQ(engine.model().GameScreen.At(CellX(14), CellY(19)), TileColour(kImageHyphen));
  EXPECT_EQ(engine.model().GameScreen.At(CellX(14) + 15, CellY(19) + 15), TileColour(kImageHyphen));
  EXPECT_EQ(engine.model().GameScreen.At(CellX(14) + 16, CellY(19)),
            engine.model().Picture1.At(CellX(14) + 16, CellY(19)));
}

}  // namespace
}  // namespace tavro::testing
