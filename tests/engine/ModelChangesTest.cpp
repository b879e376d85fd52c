// What the model reports as changed since the window last showed it: the window
// repaints exactly that, so a part missing here is a part the player never sees
// change, and a part too many is wasted drawing.

#include <algorithm>

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// Negates a flag so a case changes it whatever its current value.
void Flip(bool& flag) { flag = !flag; }

// The field rectangle of one well cell, kCell pixels on a side.
Rect CellRect(int row, int column) { return {CellX(column), CellY(row), kCell, kCell}; }

// Every pixel of `area` lies in one of `areas`.
bool Covered(const std::vector<Rect>& areas, const Rect& area) {
  // Tests pixel by pixel with half-open bounds, so {0, 0, 2, 2} covers x and y 0 and 1 only; an
  // area of zero width or height counts as covered.
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      if (std::none_of(areas.begin(), areas.end(), [&](const Rect& r) {
            return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
          }))
        return false;
  return true;
}

int Pixels(const std::vector<Rect>& areas) {
  // Overlaps are counted twice, so the total bounds the repainted pixels from above.
  int total = 0;
  for (const Rect& r : areas) total += r.width * r.height;
  return total;
}

class ModelChangesTest : public EngineTest {
 protected:
  ModelChangesTest() {
    StartPlaying();
    // Takes the start-up changes so each test sees only what it does itself.
    engine.TakeChanges();  // the window has shown the game as it now is
  }
};

TEST_F(ModelChangesTest, FirstLookShowsEverything) {
  // A new engine reports every part, every label and the whole field; taking the changes clears
  // them.
  Engine fresh{host, Volume1()};
  const ModelChanges changes = fresh.TakeChanges();
  EXPECT_TRUE(changes.parts.all());
  EXPECT_TRUE(changes.labels.all());
  EXPECT_TRUE(Covered(changes.field, {0, 0, kFieldWidth, kFieldHeight}));
  EXPECT_TRUE(fresh.TakeChanges().Empty()) << "nothing changed since";
}

TEST_F(ModelChangesTest, PointsTickChangesTheWordPointsAlone) {
  engine.PointsTick();
  const ModelChanges changes = engine.TakeChanges();
  EXPECT_TRUE(changes.Has(&Model::Points));
  EXPECT_EQ(changes.labels.count(), 1u);
  EXPECT_TRUE(changes.parts.none());
  EXPECT_TRUE(changes.field.empty());
}

TEST_F(ModelChangesTest, FallStepRepaintsThePairsOldAndNewCells) {
  const int row = engine.well().PairRow[0];
  engine.FallTick();
  ASSERT_EQ(engine.well().PairRow[0], row + 1);
  const ModelChanges changes = engine.TakeChanges();
  EXPECT_TRUE(changes.parts.none());
  for (int column : {engine.well().PairCol[0], engine.well().PairCol[1]})
    for (int r : {row, row + 1}) EXPECT_TRUE(Covered(changes.field, CellRect(r, column))) << r << "," << column;
  // Four cells, the pair's two columns in the old and new rows, each allowed at most twice.
  EXPECT_LE(Pixels(changes.field), 4 * kCell * kCell * 2) << "no more than the four cells, each at most twice";
}

TEST_F(ModelChangesTest, DrawingIntoTheFieldRepaintsWhatItTouched) {
  // TileCopy draws from BlitSrcDC at BlitX, BlitY and RestoreBlock repaints a given rectangle;
  // both must be reported and no part.
  Arrange(engine).well().BlitSrcDC = &engine.TileImage(LetterImage('Q'));
  Arrange(engine).well().BlitX = CellX(3);
  Arrange(engine).well().BlitY = CellY(19);
  engine.TileCopy();
  engine.RestoreBlock(CellX(5), CellY(18), kCell, kCell);
  const ModelChanges changes = engine.TakeChanges();
  EXPECT_TRUE(Covered(changes.field, CellRect(19, 3)));
  EXPECT_TRUE(Covered(changes.field, CellRect(18, 5)));
  EXPECT_TRUE(changes.parts.none());
  EXPECT_TRUE(engine.TakeChanges().Empty()) << "taken once, gone";
}

TEST_F(ModelChangesTest, EachKindOfChangeIsReported) {
  struct Case {
    const char* name;
    Part part;
    void (*change)(Engine&);
  };
  // Each change maps to one Part: Command3D1Visible reports as the radio and Command3D2Visible as
  // pause.
  const Case cases[] = {
      {"caption", Part::Caption, [](Engine& e) { Arrange(e).model().Caption = "TAVRO - CITY"; }},
      {"background", Part::Background, [](Engine& e) { Arrange(e).model().Background = "title.bmp"; }},
      {"status panel", Part::StatPanVisible, [](Engine& e) { Flip(Arrange(e).model().StatPanVisible); }},
      {"radio", Part::RadioVisible, [](Engine& e) { Flip(Arrange(e).model().Command3D1Visible); }},
      {"pause", Part::PauseVisible, [](Engine& e) { Flip(Arrange(e).model().Command3D2Visible); }},
      {"greyed radio", Part::RadioPicture, [](Engine& e) { Arrange(e).model().RadioGreyed = true; }},
      {"menu", Part::Menu, [](Engine& e) { Flip(Arrange(e).model().MenuAt(MenuItem::Save).enabled); }},
      {"cursor", Part::Cursor, [](Engine& e) { Arrange(e).model().MousePointer = Cursor::Hourglass; }},
  };
  for (const Case& c : cases) {
    c.change(engine);
    const ModelChanges changes = engine.TakeChanges();
    EXPECT_TRUE(changes.Has(c.part)) << c.name;
    EXPECT_EQ(changes.parts.count(), 1u) << c.name;
    EXPECT_TRUE(changes.labels.none()) << c.name;
    EXPECT_TRUE(changes.field.empty()) << c.name;
  }
}

// Every status label that shows a text of the model reports that text's change,
// and only its own.
TEST_F(ModelChangesTest, EachStatusTextReportsItsOwnLabel) {
  // A label's index in kStatusLabels is its bit in labels; entries without a text member are
  // skipped.
  for (std::size_t row = 0; row < kStatusLabelCount; ++row) {
    const StatusLabel& label = kStatusLabels[row];
    if (!label.text) continue;
    // Appending through the member pointer changes the text from any start value.
    Arrange(engine).model().*label.text += "!";
    const ModelChanges changes = engine.TakeChanges();
    EXPECT_TRUE(changes.labels.test(row)) << label.name;
    EXPECT_EQ(changes.labels.count(), 1u) << label.name;
    EXPECT_TRUE(changes.parts.none()) << label.name;
    EXPECT_TRUE(changes.field.empty()) << label.name;
  }
}

TEST_F(ModelChangesTest, GoButtonAndHiddenFieldRepaintTheirAreas) {
  Arrange(engine).model().GoButtonVisible = true;
  // Both showing the GO button and pressing it report its square.
  EXPECT_TRUE(Covered(engine.TakeChanges().field, {kGoLeft, kGoTop, kGoSize, kGoSize}));
  Arrange(engine).model().GoButtonPressed = true;
  EXPECT_TRUE(Covered(engine.TakeChanges().field, {kGoLeft, kGoTop, kGoSize, kGoSize}));

  Arrange(engine).model().GameScreenVisible = false;
  // This take clears the hiding, so the next take holds only the showing.
  engine.TakeChanges();
  Arrange(engine).model().GameScreenVisible = true;
  const ModelChanges shown = engine.TakeChanges();
  EXPECT_TRUE(shown.Has(Part::FieldVisible));
  EXPECT_TRUE(Covered(shown.field, {0, 0, kFieldWidth, kFieldHeight}));
}

TEST_F(ModelChangesTest, NewLevelRepaintsTheWholeField) {
  // A new level redraws the picture, so the whole field is reported.
  Arrange(engine).session().Level = 2;
  engine.SetUpLevel();
  EXPECT_TRUE(Covered(engine.TakeChanges().field, {0, 0, kFieldWidth, kFieldHeight}));
}

}  // namespace
}  // namespace tavro::testing
