/*
 * Tests SpawnPair, which makes the next falling pair. For each of the two boxes it draws a letter
 * from the active word's range, may swap it for a help letter taken from the word, and then runs
 * special-tile draws that can override both. Afterwards it places the pair at the top of the well,
 * cues the specials, starts the play timers and may move the music on. FakeHost serves random
 * draws from its randoms queue in the order the engine asks for them, so tests script outcomes by
 * queueing values. An empty queue after a spawn shows every scripted draw was used. The fixture
 * starts at level 1 with "Cow" active, the game running, GO hidden and a tune mid-piece.
 */
#include <set>

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// A draw of 0.999 lands above every odds threshold scripted here and 0.0 below them, so these two
// values force a miss or a hit.
constexpr double kMiss = 0.999;
constexpr double kHit = 0.0;

class SpawnTest : public EngineTest {
 protected:
  SpawnTest() {
    Arrange(engine).session().Level = 1;
    SetActive("Cow");
    Arrange(engine).session().GameHalted = 0;
    Arrange(engine).model().GoButtonVisible = false;
    host.musicPosition = 0;
    // Position 0 of length 100 keeps the piece from counting as ended, so SpawnPair neither
    // changes tune nor takes an extra draw from the scripted queue.
    host.musicLength = 100;  // a piece still playing
  }
  void SetActive(const std::string& word) {
    // Puts the word in the level's first word-list slot for the current theme and resets the
    // level's word counter, so SetActiveWord picks it.
    Arrange(engine).words().WordList(1, engine.session().Level, engine.session().Theme) = word;
    Arrange(engine).words().LevelWords[0] = 0;
    engine.SetActiveWord();
  }
  // Scripts one spawn: both letter draws take `letter`, help misses, and the special
  // draws in their order hit where `hits` says (tile, box).
  void Script(double letter, std::set<std::pair<char, int>> hits) {
    // The order here must mirror the engine's: box 0 letter, box 0 help, box 1 letter, box 1 help,
    // then two draws (box 0, box 1) for each table entry. Entries whose firstLevel is above the
    // current level take no draws.
    host.randoms = {letter, kMiss, letter, kMiss};
    for (const auto& odds : kSpecialTileOdds) {
      if (engine.session().Level < odds.firstLevel) continue;
      for (int box = 0; box < 2; ++box) host.randoms.push_back(hits.count({odds.tile, box}) ? kHit : kMiss);
    }
  }
};

TEST_F(SpawnTest, LettersComeFromTheActiveWordsRangeOfTheAlphabet) {
  struct Case { const char* word; char low; char high; };
  // The range runs from the word's alphabetically lowest letter to its highest, ignoring case;
  // "Owl" holds O, W and L, so it gives L to W.
  for (Case c : {Case{"Cow", 'C', 'W'}, Case{"Red-Sea", 'A', 'S'}, Case{"Zebra", 'A', 'Z'}, Case{"Owl", 'L', 'W'}}) {
    SetActive(c.word);
    std::set<char> seen;
    for (int i = 0; i < 3000; ++i) {
      engine.SpawnPair();
      // Special tiles are filtered out by keeping only letters and the hyphen.
      for (char t : engine.well().PairLetter)
        if (std::isalpha(static_cast<unsigned char>(t)) || t == '-') seen.insert(t);
    }
    const bool hyphenated = std::string(c.word).find('-') != std::string::npos;
    // A hyphen may appear only when the word has one.
    EXPECT_EQ(seen.count('-') == 1, hyphenated) << c.word;
    seen.erase('-');
    EXPECT_EQ(*seen.begin(), c.low) << c.word;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.word;
  }
}

TEST_F(SpawnTest, HyphenComesOnlyAsHelpFromTheWord) {
  SetActive("Red-Sea");  // no lower bound: "A" to "S"
  // Box 0: letter "A", help hits, position 4 is the hyphen. Box 1: "J", no help.
  host.randoms = {0.0, 0.0, 3.5 / 7, 0.5, kMiss};
  // Level 1 has three special tiles eligible, two draws each.
  for (int i = 0; i < 6; ++i) host.randoms.push_back(kMiss);
  engine.SpawnPair();
  EXPECT_EQ(engine.well().PairLetter[0], '-');
  EXPECT_EQ(engine.model().MainBox[0].image, kImageHyphen);
  EXPECT_EQ(engine.well().PairLetter[1], 'J');  // Int(0.5 x 19) = 9
  EXPECT_TRUE(host.randoms.empty());
}

TEST_F(SpawnTest, LettersFromWordCheatDrawsEveryLetterFromTheWord) {
  SetActive("Owl");
  // With this cheat on, every letter shown must be one of O, W and L.
  Arrange(engine).session().LettersFromWord = 1;
  for (int i = 0; i < 500; ++i) {
    engine.SpawnPair();
    for (char t : engine.well().PairLetter) {
      if (std::isalpha(static_cast<unsigned char>(t))) {
        EXPECT_NE(std::string("OWL").find(t), std::string::npos) << t;
      }
    }
  }
}

TEST_F(SpawnTest, SpecialTileOddsByDifficultyAndBox) {
  // A draw from 1 to N hits below 4: just under 3/N hits, exactly 3/N misses.
  struct Case { char tile; int box0[3]; int box1; };
  const Case cases[] = {{'?', {55, 100, 200}, 100}, {'!', {50, 55, 90}, 55}, {'#', {45, 55, 125}, 80},
                        {'^', {200, 90, 70}, 90},   {'+', {800, 390, 200}, 390}, {'=', {200, 250, 550}, 250}};
  Arrange(engine).session().Level = 5;
  SetActive("Cow");
  for (const Case& c : cases) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      Arrange(engine).session().Difficulty = static_cast<std::int16_t>(difficulty);
      for (int box = 0; box < 2; ++box) {
        const int range = box == 0 ? c.box0[difficulty - 1] : c.box1;
        for (bool hit : {true, false}) {
          Script(0.5, {});
          // Index 4 skips the four letter and help draws, and each earlier table entry adds two;
          // level 5 lets every earlier entry draw, so this stays in step with Script.
          int index = 4;
          for (const auto& odds : kSpecialTileOdds) {
            if (odds.tile == c.tile) break;
            index += 2;
          }
          // Only this tile's draw for this box is moved to the edge. With range 100, 2.999 / 100
          // gives a draw of 3, which hits; 3.0 / 100 gives 4, which misses.
          host.randoms[static_cast<std::size_t>(index + box)] = hit ? 2.999 / range : 3.0 / range;
          engine.SpawnPair();
          EXPECT_EQ(engine.well().PairLetter[box] == c.tile, hit)
              << c.tile << " box " << box << " difficulty " << difficulty << (hit ? " should hit" : " should miss");
        }
      }
    }
  }
}

TEST_F(SpawnTest, LaterSpecialDrawsOverrideEarlierOnesAndFirstLevelsHold) {
  struct Case { int level; std::set<std::pair<char, int>> hits; char box0; char box1; };
  // An unhit box draws 0.5 against "Cow", whose top letter W is the 23rd, giving 'A' + Int(0.5 x
  // 23) = 'L'.
  const Case cases[] = {
      {1, {{'?', 0}, {'^', 0}}, '^', 'L'},         // the lava draw comes after the wild draw
      {1, {{'?', 0}, {'?', 1}}, '?', '?'},         // both boxes special at once
      {3, {{'#', 0}, {'!', 1}}, '#', '!'},         // glass from level 3
      {4, {{'+', 1}, {'^', 1}}, 'L', '+'},         // scatter bomb from level 4, after lava
      {5, {{'=', 0}, {'+', 0}, {'#', 0}}, '=', 'L'},  // the row bomb draw is the last
  };
  for (const Case& c : cases) {
    Arrange(engine).session().Level = static_cast<std::int16_t>(c.level);
    SetActive("Cow");
    Script(0.5, c.hits);
    engine.SpawnPair();
    EXPECT_EQ(engine.well().PairLetter[0], c.box0) << "level " << c.level;
    EXPECT_EQ(engine.well().PairLetter[1], c.box1) << "level " << c.level;
    // Each case must use exactly the draws Script queued, which also checks how many tiles are
    // eligible at that level.
    EXPECT_TRUE(host.randoms.empty()) << "level " << c.level << " left draws unused";
  }
  // No glass before level 3, no scatter bomb before 4, no row bomb before 5.
  for (auto [level, tile] : {std::pair{2, '#'}, std::pair{3, '+'}, std::pair{4, '='}}) {
    Arrange(engine).session().Level = static_cast<std::int16_t>(level);
    SetActive("Cow");
    for (int i = 0; i < 3000; ++i) {
      engine.SpawnPair();
      // PairHolds reports whether either box of the pair shows the tile; it must stay false over
      // 3000 spawns below the tile's first level.
      ASSERT_FALSE(engine.PairHolds(tile)) << tile << " at level " << level;
    }
  }
}

TEST_F(SpawnTest, HelpGivesALetterOfTheActiveWordAndLettersBelowTheRangeAreDrawnAgain) {
  // CHALLENGING: help when the draw from 1 to 525 is below 51.
  // Box 0: "L", help hits, position Int(0.7 x 3) + 1 = 3 gives "W".
  // Box 1: "A" is below "C" and is drawn again as "L"; help just misses.
  host.randoms = {0.5, 50.0 / 525 - 1e-9, 0.7, 0.0, 0.5, 50.0 / 525};
  for (int i = 0; i < 6; ++i) host.randoms.push_back(kMiss);
  engine.SpawnPair();
  EXPECT_EQ(engine.well().PairLetter[0], 'W');
  EXPECT_EQ(engine.well().PairLetter[1], 'L');
  EXPECT_EQ(engine.model().MainBox[1].image, 12);
  EXPECT_TRUE(host.randoms.empty());
}

TEST_F(SpawnTest, PlacesThePairAtTheTopAndAnnouncesItsSpecials) {
  Arrange(engine).session().Level = 5;
  SetActive("Cow");
  Script(0.5, {{'^', 0}, {'=', 1}});
  engine.SpawnPair();
  // The pair starts in row 1 at columns 7 and 8; the boxes' left edges differ by 16 pixels, one
  // cell.
  EXPECT_EQ(engine.well().PairRow, (std::array<std::int16_t, 2>{1, 1}));
  EXPECT_EQ(engine.well().PairCol, (std::array<std::int16_t, 2>{7, 8}));
  EXPECT_EQ(engine.model().MainBox[0].left, 172);
  EXPECT_EQ(engine.model().MainBox[1].left, 188);
  EXPECT_EQ(engine.model().MainBox[0].top, 12);
  EXPECT_TRUE(engine.model().MainBox[0].visible && engine.model().MainBox[1].visible);
  EXPECT_EQ(engine.model().MainBox[0].image, kImageLava);
  EXPECT_EQ(engine.model().MainBox[1].image, kImageRowBomb);
  // The row bomb in box 1 is cued before the lava in box 0.
  EXPECT_EQ(host.Lines({"cue"}), (std::vector<std::string>{"cue Pbomb.wav async", "cue Lava.wav async"}));
  EXPECT_TRUE(engine.model().KeyPreview);
  // Spawning resets wild typing and turns key preview on, so the new pair takes keys.
  EXPECT_EQ(engine.session().WildTyping, 0);
}

TEST_F(SpawnTest, StartsThePlayTimersOnlyWhenNotHalted) {
  engine.SpawnPair();
  EXPECT_EQ(host.Lines({"timer"}).back(), "timer Points on");
  host.ClearLog();
  Arrange(engine).session().GameHalted = 1;
  engine.SpawnPair();
  // When halted, the spawn switches both timers off instead.
  EXPECT_EQ(host.Lines({"timer"}), (std::vector<std::string>{"timer Game off", "timer Points off"}));
}

TEST_F(SpawnTest, DoesNothingOnceTheLevelsWordsAreSpelled) {
  // The words-spelled counter is made equal to the level's word total, which makes SpawnPair
  // return at once.
  Arrange(engine).words().LevelWords[0] = engine.words().LevelWords[1];
  Arrange(engine).well().PairRow = {9, 9};
  host.ClearLog();
  engine.SpawnPair();
  EXPECT_TRUE(host.log.empty());
  // The pair row keeps its old value, showing that no placement happened.
  EXPECT_EQ(engine.well().PairRow[0], 9);
}

TEST_F(SpawnTest, EndOfPieceOpensTheNextTune) {
  struct Case { int level; int trackBefore; double random; const char* file; };
  const Case cases[] = {
      {1, 3, kMiss, "Midi4.mid"},
      {1, 8, 0.5, "Midi1.mid"},   // wrap at level 1: track 1
      {2, 8, 0.5, "Midi10.mid"},  // wrap elsewhere: Int(0.5 x 19) + 1
  };
  for (const Case& c : cases) {
    Arrange(engine).session().Level = static_cast<std::int16_t>(c.level);
    SetActive("Cow");
    Arrange(engine).music().MusicTrack = static_cast<std::int16_t>(c.trackBefore);
    // Equal position and length mark the piece as finished, which makes the spawn move to the next
    // tune.
    host.musicPosition = host.musicLength = 5000;
    host.ClearLog();
    // Only the wrap cases read this draw; the track 3 case steps to track 4.
    host.randoms = {c.random};
    engine.SpawnPair();
    // At the end of a piece the old tune is stopped and closed before the new file is named, the
    // reverse of the toggle's order.
    EXPECT_EQ(host.Lines({"music"}), (std::vector<std::string>{"music Stop", "music CLOSE",
                                                              std::string("music file ") + c.file, "music Open",
                                                              "music Play"}))
        << "level " << c.level << " from track " << c.trackBefore;
  }
  // Not while GO shows, nor with the music off.
  for (int variant = 0; variant < 2; ++variant) {
    // Variant 0 shows GO with music on; variant 1 hides GO with music off. Each alone must block
    // the change while the piece still counts as ended from the loop above.
    Arrange(engine).model().GoButtonVisible = variant == 0;
    Arrange(engine).session().MusicOn = variant == 0 ? 1 : 0;
    host.ClearLog();
    engine.SpawnPair();
    EXPECT_TRUE(host.Lines({"music"}).empty());
  }
}

}  // namespace
}  // namespace tavro::testing
