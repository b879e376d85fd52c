// What glass, bombs, lava, erasers and wild tiles do when they land, and the
// column-stack bonus.

#include <algorithm>

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// An all-'.' string is an empty row in the notation SetWell and Well use.
const std::string kEmptyRow(kColumns, '.');

// What a refresh showed of the landing box.
struct BoxView {
  // The fields record box 0 at one refresh, so a list of them traces an animation frame by frame.
  bool visible;
  int image, left, top;
  bool operator==(const BoxView&) const = default;
};

class SpecialTilesTest : public EngineTest {
 protected:
  SpecialTilesTest() {
    StartPlaying("Cow");
    // Gravity is off so tiles stay where a special leaves them and the well can be compared
    // exactly.
    Arrange(engine).session().GravityOn = 0;
    SetWell({});
    // Every refresh appends box 0's state, so views holds every frame of the landing.
    host.onRefresh = [this] {
      const Sprite& box = engine.model().MainBox[0];
      views.push_back({box.visible, box.image, box.left, box.top});
    };
  }
  // Box 0 lands alone at (row, column) holding `tile`.
  void Land(int row, int column, char tile) {
    PlaceBox(0, row, column, tile);
    // Box 1 is hidden so that only box 0 takes part in the landing.
    Arrange(engine).model().MainBox[1].visible = false;
    Arrange(engine).well().LandingBox = 0;
    host.ClearLog();
    views.clear();
    engine.HandleLanding();
  }
  std::vector<BoxView> views;
};

TEST_F(SpecialTilesTest, GlassAndAnEraserOnTheFloorLeaveTheFieldAlone) {
  struct Case {
    const char* name;
    char tile;
    int row;
    std::vector<std::string> cues;
  };
  const Case cases[] = {
      {"glass on the floor", '#', 19, {"cue Glass2.wav async", "wait 0.05"}},
      {"glass on a tile", '#', 17, {"cue Glass2.wav async", "wait 0.05"}},
      {"eraser on the floor", '!', 19, {"cue Eraser2.wav async"}},
  };
  for (const Case& c : cases) {
    // SetWell fills from the bottom, so these are rows 18 and 19 and column 4 holds X above D.
    SetWell({"...XY.........", "ABCDE........."});
    const auto before = Well();
    Land(c.row, 4, c.tile);
    // Glass, and an eraser with nothing below it, must leave every board cell unchanged.
    EXPECT_EQ(Well(), before) << c.name;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.name;
    // Only glass pauses, 0.05 seconds after its cue.
    EXPECT_EQ(host.Lines({"cue", "wait"}), c.cues) << c.name;
    EXPECT_FALSE(engine.model().MainBox[0].visible) << c.name;
  }
  Land(17, 4, '#');
  EXPECT_EQ(views.front(), (BoxView{true, kImageGlassShattered, CellX(4), CellY(17)})) << "the glass shatters first";
}

TEST_F(SpecialTilesTest, ScatterBombRemovesTheTilesItsFiftyTriesHit) {
  SetWell({"Q.............", "..............", "A-Q..........W"});
  // Each try takes a column draw and then a row draw.
  auto at = [](int column, int row) { return std::vector<double>{DrawOf(column, kColumns), DrawOf(row, kRows)}; };
  // The tries hit A, an empty cell, W, the hyphen, then column 1 again, now already empty; the
  // padding aims at an empty cell. Only three tiles go, and both Qs stay.
  std::vector<std::vector<double>> tries = {at(1, 19), at(5, 5), at(14, 19), at(2, 19), at(1, 19)};
  while (tries.size() < 50) tries.push_back(at(8, 3));
  for (const auto& t : tries) host.randoms.insert(host.randoms.end(), t.begin(), t.end());
  // The extra draw must be left over, proving the bomb takes exactly 100.
  host.randoms.push_back(0.25);  // not for the bomb
  Land(19, 6, '+');
  EXPECT_EQ(Well(17), (std::vector<std::string>{"Q.............", "..............", "..Q..........."}));
  EXPECT_TRUE(ScreenAgreesWithBoard());
  EXPECT_EQ(host.randoms.size(), 1u) << "a column and a row for each of the 50 tries";
  // A cue sounds for every try, including the misses.
  EXPECT_EQ(host.Lines({"cue"}), std::vector<std::string>(50, "cue Sbomb2.wav async"));
  EXPECT_FALSE(engine.model().MainBox[0].visible);

  // Each hit tile is shown in its cell, then flies up to the top row, 4 pixels sideways
  // a step: rightwards from the left half of the well, leftwards from the right half.
  std::vector<BoxView> flights;
  for (const BoxView& v : views)
    if (v.visible && v.image != kImageScatterBomb) flights.push_back(v);
  // Each of the three hits gives 20 frames; frames showing the bomb image itself are dropped.
  ASSERT_EQ(flights.size(), 3u * 20);
  // Rising from row 19 to row 1 takes 19 steps of 4 pixels, 76 in all: columns 1 and 2 lie in the
  // left half and move right, column 14 moves left.
  const BoxView expected[] = {
      {true, LetterImage('A'), CellX(1), CellY(19)}, {true, LetterImage('A'), CellX(1) + 76, CellY(1)},
      {true, LetterImage('W'), CellX(14), CellY(19)}, {true, LetterImage('W'), CellX(14) - 76, CellY(1)},
      {true, kImageHyphen, CellX(2), CellY(19)}, {true, kImageHyphen, CellX(2) + 76, CellY(1)},
  };
  for (int hit = 0; hit < 3; ++hit) {
    EXPECT_EQ(flights[hit * 20], expected[2 * hit]) << "hit " << hit;
    EXPECT_EQ(flights[hit * 20 + 19], expected[2 * hit + 1]) << "hit " << hit;
    for (int step = 1; step < 20; ++step)
      EXPECT_EQ(flights[hit * 20 + step].top, CellY(20 - step)) << "hit " << hit << " step " << step;
  }
}

TEST_F(SpecialTilesTest, ScatterBombOnAnEmptyFieldStillTriesFiftyTimes) {
  // 100 draws of 0.5 feed the 50 column-and-row tries, and all of them find empty cells.
  host.randoms.assign(100, 0.5);
  host.randoms.push_back(0.25);
  Land(19, 6, '+');
  EXPECT_EQ(Well(19), std::vector<std::string>{kEmptyRow});
  EXPECT_EQ(host.randoms.size(), 1u);
  EXPECT_EQ(host.Lines({"cue"}).size(), 50u);
  EXPECT_FALSE(engine.model().MainBox[0].visible);
}

TEST_F(SpecialTilesTest, RowBombFlashesAndClearsTheRowItRestsIn) {
  struct Case {
    const char* name;
    int row;
    std::vector<std::string> well, after;
  };
  // On the tower the bomb rests in row 16 above X, so only row 16 is cleared and the column below
  // it stays.
  const Case cases[] = {
      {"on the floor", 19, {"..B...........", "A-C.D........Z"}, {"..B...........", kEmptyRow}},
      {"on a tower", 16,
       {"AB.......-....", "...X..........", "...Y..........", "...Z.........."},
       {kEmptyRow, "...X..........", "...Y..........", "...Z.........."}},
  };
  // The standard 16-colour palette, colours 1 to 15.
  const std::uint32_t palette[16] = {0,          0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080,
                                     0xFF808000, 0xFFC0C0C0, 0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,
                                     0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};
  for (const Case& c : cases) {
    SetWell(c.well);
    // Each of the 100 flashes takes one draw, cycling through colours 1 to 15.
    for (int flash = 0; flash < 100; ++flash) host.randoms.push_back(DrawOf(flash % 15 + 1, 15));
    host.randoms.push_back(0.25);
    const int y = CellY(c.row);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> strip;  // the row's first and last flashed pixel
    const Image& screen = engine.model().GameScreen;
    // Samples a pixel near each end of the row's strip at every refresh, so each frame shows
    // whether the whole strip was painted.
    host.onRefresh = [&] { strip.emplace_back(screen.At(76, y + 15), screen.At(298, y)); };
    Land(c.row, 4, '=');
    // Well(n) returns rows n to the bottom, so only the rows this case lists are compared.
    EXPECT_EQ(Well(kRows + 1 - static_cast<int>(c.after.size())), c.after) << c.name;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.name;
    EXPECT_EQ(engine.model().GameScreen.Crop(0, y, kFieldWidth, kCell),
              engine.model().Picture1.Crop(0, y, kFieldWidth, kCell))
        << c.name << ": the whole strip is restored";
    EXPECT_EQ(host.randoms.size(), 1u) << c.name;
    host.randoms.clear();
    EXPECT_EQ(host.Lines({"cue"}), std::vector<std::string>{"cue Pbomb2.wav async"}) << c.name;
    ASSERT_EQ(strip.size(), 103u) << c.name << ": hidden, 100 flashes, red, restored";
    for (int flash = 0; flash < 100; ++flash) {
      const std::uint32_t colour = palette[flash % 15 + 1];
      EXPECT_EQ(strip[1 + flash], std::make_pair(colour, colour)) << c.name << " flash " << flash;
    }
    // The frame after the last flash paints the strip red before it is restored.
    EXPECT_EQ(strip[101], std::make_pair(0xFFFF0000u, 0xFFFF0000u)) << c.name;
    EXPECT_FALSE(engine.model().MainBox[0].visible) << c.name;
  }
}

TEST_F(SpecialTilesTest, LavaBurnsTheTileBelowAndTurnsIntoARandomLetter) {
  struct Case {
    const char* name;
    char below;
    char letter;
  };
  const Case cases[] = {{"on a letter", 'Q', 'K'}, {"on a hyphen", '-', 'A'}, {"turning into Z", 'B', 'Z'}};
  for (const Case& c : cases) {
    // Lava lands in row 17 on the tile in row 18, which Y in row 19 holds up.
    SetWell({std::string(".....") + c.below + "........", ".....Y........"});
    // The single draw picks the 11th of 26 letters for 'K', and likewise for the other cases.
    host.randoms = {DrawOf(c.letter - 'A' + 1, 26)};
    Land(17, 6, '^');
    EXPECT_EQ(Well(17), (std::vector<std::string>{std::string(".....") + c.letter + "........", kEmptyRow,
                                                   ".....Y........"}))
        << c.name << ": the cell below stays empty until the next collapse";
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.name;
    // The lava cue comes first, then a half-second wait, then a reseed.
    EXPECT_EQ(host.Lines({"cue", "wait", "reseed"}),
              (std::vector<std::string>{"cue Lava2.wav async", "wait 0.5", "reseed"}))
        << c.name;
    EXPECT_EQ(engine.well().PairLetter[0], c.letter) << c.name;
    EXPECT_EQ(engine.model().MainBox[0].image, LetterImage(c.letter)) << c.name;
    EXPECT_FALSE(engine.model().MainBox[0].visible) << c.name;
  }
}

TEST_F(SpecialTilesTest, LavaShowsItsFireInTheCellBelowDuringTheWait) {
  SetWell({"..Q...........", "..Y..........."});
  std::vector<std::uint32_t> below;
  // Samples the centre of the cell below the lava at every refresh; the cue hook pushes a 0 marker
  // so cue and refresh order can be read from the list.
  host.onRefresh = [&] { below.push_back(engine.model().GameScreen.At(CellX(3) + 8, CellY(18) + 8)); };
  host.onCue = [&](std::string_view, CueMode) { below.push_back(0); };
  Land(17, 3, '^');
  ASSERT_GE(below.size(), 3u);
  EXPECT_EQ(below[0], 0u) << "the sound comes first";
  EXPECT_EQ(below[1], TileColour(kImageLavaBurning));
  const auto lines = host.Lines({"cue", "refresh", "wait"});
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"cue Lava2.wav async", "refresh", "wait 0.5"}));
  // Once the wait ends, the emptied cell shows the background picture again.
  EXPECT_EQ(below.back(), engine.model().Picture1.At(CellX(3) + 8, CellY(18) + 8));
}

TEST_F(SpecialTilesTest, LavaAndWildOnTheFloorBecomeAnyLetterButNeverAHyphen) {
  struct Case { char tile; double random; char letter; };
  // With nothing below, the tile draws a letter: 0.0 gives A, 0.99999 gives Z, and 0.5 gives 'A' +
  // Int(0.5 x 26) = 'N'.
  const Case cases[] = {{'^', 0.0, 'A'}, {'^', 0.99999, 'Z'}, {'?', 0.0, 'A'}, {'?', 0.99999, 'Z'}, {'?', 0.5, 'N'}};
  for (const Case& c : cases) {
    SetWell({});
    host.randoms = {c.random};
    Land(19, 2, c.tile);
    // Board columns are stored from index 0, so column 2 is index 1.
    EXPECT_EQ(engine.well().Board[19][1], c.letter) << c.tile << " " << c.random;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.tile;
    EXPECT_EQ(host.Lines({"reseed"}).size(), 1u) << c.tile;
    EXPECT_FALSE(engine.model().MainBox[0].visible) << c.tile;
  }
  Land(19, 2, '^');
  EXPECT_EQ(views.front(), (BoxView{true, kImageLavaBurning, CellX(2), CellY(19)})) << "lava burns before it turns";
}

TEST_F(SpecialTilesTest, EraserCarriesTheTileBelowOutOfTheWell) {
  struct Case { char below; int image; };
  for (Case c : {Case{'Q', LetterImage('Q')}, Case{'-', kImageHyphen}}) {
    SetWell({std::string("...") + c.below + "..........", "...Y.........."});
    Land(17, 4, '!');
    EXPECT_EQ(Well(17), (std::vector<std::string>{kEmptyRow, kEmptyRow, "...Y.........."})) << c.below;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.below;
    EXPECT_EQ(host.Lines({"cue"}), std::vector<std::string>{"cue Eraser2.wav async"});
    // From row 17 up to row 1, 4 pixels rightwards a step.
    ASSERT_FALSE(views.empty());
    // The last frame is at row 1, 17 steps of 4 pixels (68) right of column 4.
    EXPECT_EQ(views.back(), (BoxView{true, c.image, CellX(4) + 17 * 4, CellY(1)})) << c.below;
    EXPECT_FALSE(engine.model().MainBox[0].visible);
  }
}

TEST_F(SpecialTilesTest, EraserAndLavaActOnTheOtherBoxOfTheirPair) {
  struct Case { char tile; std::vector<std::string> after; };
  const Case cases[] = {{'!', {kEmptyRow, kEmptyRow}}, {'^', {"....K.........", kEmptyRow}}};
  for (const Case& c : cases) {
    SetWell({});
    PlaceBox(0, 18, 5, c.tile);
    PlaceBox(1, 19, 5, 'Q');  // box 1 lands first, then box 0 lands on its letter
    // Lava takes this draw and becomes K; the eraser leaves it unused.
    host.randoms = {DrawOf('K' - 'A' + 1, 26)};
    // One fall tick lands both boxes, box 1 first.
    engine.FallTick();
    // The eraser leaves both rows empty; the lava burns Q and turns into K in row 18.
    EXPECT_EQ(Well(18), c.after) << c.tile;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.tile;
  }
}

TEST_F(SpecialTilesTest, WildTileTakesTheTileBelow) {
  for (char below : {'Q', '-', 'S'}) {
    SetWell({std::string("........") + below + ".....", "........Y....."});
    Land(17, 9, '?');
    EXPECT_EQ(engine.well().Board[17][8], below);
    EXPECT_EQ(engine.well().PairLetter[0], below);
    EXPECT_EQ(engine.model().MainBox[0].image, LetterImage(below));
    EXPECT_TRUE(ScreenAgreesWithBoard()) << below;
    EXPECT_EQ(host.Lines({"cue", "reseed"}), std::vector<std::string>{"cue Wild2.wav async"}) << below;
    EXPECT_FALSE(engine.model().MainBox[0].visible) << below;
  }
}

TEST_F(SpecialTilesTest, ColumnStackOfThreeOrMoreEqualTilesScores) {
  struct Case {
    const char* name;
    char tile;
    std::string below;  // rows 15 to 19 of column 5
    std::string after;  // rows 14 to 19
  };
  const Case cases[] = {
      {"two below", 'A', "AABCD", "...BCD"},
      {"four below", 'A', "AAAAB", ".....B"},
      {"interrupted", 'A', "ABAAA", "AABAAA"},
      {"only one below", 'A', "ABCDE", "AABCDE"},
      {"hyphens", '-', "--BCD", "...BCD"},
      {"wild tile on two", '?', "AABCD", "...BCD"},
      {"wild tile taking an S", '?', "SSBCD", "...BCD"},
      {"wild tile on one", '?', "ABCDE", "AABCDE"},
  };
  for (const Case& c : cases) {
    SetWell({});
    SetColumn(5, 15, c.below);
    Arrange(engine).session().Score = 0;
    Arrange(engine).model().Label3 = "Score: 000000";
    Land(14, 5, c.tile);
    std::string column;
    const auto& board = engine.well().Board;
    // Rebuilds rows 14 to 19 of column 5 with '.' for blanks.
    for (int row = 14; row <= kRows; ++row) column += board[row][4] == ' ' ? '.' : board[row][4];
    EXPECT_EQ(column, c.after) << c.name;
    EXPECT_TRUE(ScreenAgreesWithBoard()) << c.name;
    const auto removed = static_cast<std::size_t>(std::count(c.after.begin(), c.after.end(), '.'));
    // Any removal scores 100,000, whether three or five cells go.
    EXPECT_EQ(engine.session().Score, removed ? 100000 : 0) << c.name;
    EXPECT_EQ(engine.model().Label3, removed ? "Score: 100,000" : "Score: 000000") << c.name;
    // Each removed cell cues once, and no wait line appears.
    EXPECT_EQ(host.Lines({"cue ClearBox", "wait"}), std::vector<std::string>(removed, "cue ClearBox.wav async"))
        << c.name << ": one sound a cell, no pause";
    EXPECT_FALSE(engine.model().MainBox[0].visible) << c.name;
  }
}

TEST_F(SpecialTilesTest, OnlyTilesThatJoinTheFieldEndTheGameInRowOne) {
  struct Case { char tile; bool over; };
  for (Case c : {Case{'^', false}, Case{'+', false}, Case{'?', true}, Case{'Q', true}}) {
    SetWell({});
    // Column 3 is filled from row 2 to row 19, so the tile lands in row 1.
    SetColumn(3, 2, "BCDEFGHIJKMNPQRSTU");
    Arrange(engine).session().GameOverState = 0;
    Land(1, 3, c.tile);
    // Lava and the scatter bomb do not stay in the field and end nothing; a wild tile or a letter
    // does.
    EXPECT_EQ(engine.session().GameOverState, c.over ? 1 : 0) << c.tile;
  }
}

TEST_F(SpecialTilesTest, SilentWhenSoundEffectsAreOff) {
  Arrange(engine).session().SoundsOn = 0;
  for (char tile : {'#', '+', '=', '^', '!', '?', 'A'}) {
    // Two As sit under the landing cell, so a wild tile or an A makes a stack that would cue
    // ClearBox if effects were on.
    SetWell({"..A...........", "..AB.........."});  // wild tile and letter make a column stack
    Land(17, 3, tile);
    EXPECT_TRUE(host.Lines({"cue"}).empty()) << tile;
  }
}

}  // namespace
}  // namespace tavro::testing
