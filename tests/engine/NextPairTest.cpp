// The next-pair preview: switched off, a seeded game draws exactly what it always
// drew; switched on, the pair shown as next is the pair that spawns next.

#include <cctype>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "engine/NextPair.h"
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// A long seeded game played through the keys: side moves, turns, letters typed,
// steps, ticks and drops, a new game after every game over. It records after each
// action how many random numbers the game has used and which pair falls, so two
// runs agree only when they draw the same numbers in the same order.
class SeededGame : public EngineTest {
 protected:
  NextPair preview{engine};  // as in the program: there, and off until the player ticks it
  std::mt19937_64 source{20240611};  // fully specified by the standard: the same stream everywhere
  long served = 0;
  std::int16_t lettersFromWord = 0;  // the cheat that draws every letter from the word
  std::int16_t startLevel = 1;

  void TopUp() {
    while (host.randoms.size() < 5000) {
      host.randoms.push_back(static_cast<double>(source() >> 11) * 0x1.0p-53);
      ++served;
    }
  }
  long Draws() const { return served - static_cast<long>(host.randoms.size()); }

  void NewGame() {
    engine.Reset();
    Arrange(engine).session().LettersFromWord = lettersFromWord;
    Arrange(engine).session().Level = startLevel;
    engine.SetUpLevel();
  }

  // Plays `actions` actions at `difficulty` and returns the trace.
  std::string Play(int actions, int difficulty) {
    Arrange(engine).session().Difficulty = static_cast<std::int16_t>(difficulty);
    host.musicLength = host.musicPosition = 100;  // every piece has ended: the music draws too
    TopUp();
    NewGame();
    std::ostringstream trace;
    for (int i = 0; i < actions; ++i) {
      TopUp();
      if (!engine.model().KeyPreview) {
        trace << "|over " << engine.session().Score << "|";
        NewGame();
      }
      if (engine.model().GoButtonVisible) {
        engine.KeyDown(vk::kEnter);
        trace << "|go L" << engine.session().Level << "|";
      }
      const int shift = (i * 7) % 13 - 6;
      for (int s = 0; s < std::abs(shift); ++s) engine.KeyDown(shift < 0 ? vk::kLeft : vk::kRight);
      for (int t = 0; t < i % 4; ++t) engine.KeyDown(vk::kUp);
      if (i % 5 == 0) engine.KeyDown('E');
      switch (i % 3) {
        case 0: engine.KeyDown(vk::kSpace); break;
        case 1: for (int k = 0; k < 20 && engine.model().KeyPreview; ++k) engine.KeyDown(vk::kDown); break;
        default: for (int k = 0; k < 25 && engine.model().KeyPreview; ++k) engine.FallTick(); break;
      }
      trace << engine.well().PairLetter[0] << engine.well().PairLetter[1] << Draws() << ' ';
    }
    trace << "|score " << engine.session().Score << " level " << engine.session().Level << " words "
          << engine.words().LevelWords[0];
    for (const std::string& row : Well()) trace << '/' << row;
    return trace.str();
  }
};

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string Tiles(const PairDraw& pair) { return {pair.letter[0], pair.letter[1]}; }

TEST_F(SeededGame, WithTheAidsOffTheDrawsAndPairsAreTheGamesOwn) {
  // Recorded from the game before the preview existed. The three games run one
  // after the other on the same stream of numbers.
  struct Case { int difficulty; int lettersFromWord; int startLevel; long draws; std::uint64_t hash; };
  const Case cases[] = {
      {1, 0, 1, 5331, 5526320942340781768ull},   // two games of level 1
      {2, 1, 1, 15304, 6846207392195563746ull},  // the cheat's letters: levels 1 to 3, glass from level 3
      {3, 1, 5, 33432, 953615552710166293ull},   // level 5: bombs, lava, erasers
  };
  for (const Case& c : cases) {
    lettersFromWord = static_cast<std::int16_t>(c.lettersFromWord);
    startLevel = static_cast<std::int16_t>(c.startLevel);
    const std::string trace = Play(600, c.difficulty);
    EXPECT_EQ(Draws(), c.draws) << "difficulty " << c.difficulty;
    EXPECT_EQ(Fnv1a(trace), c.hash) << "difficulty " << c.difficulty << ": " << trace.substr(0, 400);
  }
}

TEST_F(SeededGame, ThePairShownAsNextIsThePairThatSpawnsNext) {
  // Every spawn is watched: what the panel showed just before it must fall now.
  const auto supply = engine.pairSupply;
  int compared = 0;
  std::set<char> specials;
  engine.pairSupply = [&] {
    const PairDraw* shown = preview.Shown();
    const std::optional<PairDraw> expected = shown ? std::optional<PairDraw>(*shown) : std::nullopt;
    const PairDraw pair = supply();
    if (expected) {
      ++compared;
      EXPECT_EQ(Tiles(pair), Tiles(*expected));
      EXPECT_EQ(pair.image, expected->image);
      for (char tile : pair.letter)
        if (!std::isalpha(static_cast<unsigned char>(tile)) && tile != kHyphen) specials.insert(tile);
    }
    return pair;
  };
  preview.SetOn(true);
  for (auto [difficulty, level] : {std::pair{1, 1}, std::pair{3, 5}}) {
    startLevel = static_cast<std::int16_t>(level);
    Play(300, difficulty);
  }
  EXPECT_GT(compared, 150);
  EXPECT_EQ(specials, (std::set<char>{'?', '!', '#', '^', '+', '='})) << "every special tile came through the preview";
}

class NextPairTest : public EngineTest {
 protected:
  NextPair preview{engine};

  NextPairTest() {
    host.musicLength = 100;  // a piece still playing: the music draws nothing
    // Letters only from the active word, so they tell which word drew them.
    Arrange(engine).session().LettersFromWord = 1;
    engine.SetUpLevel();
  }
  void SetActive(const std::string& word) {
    Arrange(engine).words().WordList(1, engine.session().Level, engine.session().Theme) = word;
    engine.SetActiveWord();
  }
  static bool From(const std::string& letters, const std::string& word) {
    for (char c : letters)
      if (std::isalpha(static_cast<unsigned char>(c)) && word.find(c) == std::string::npos) return false;
    return true;
  }
  std::string Falling() const { return {engine.well().PairLetter[0], engine.well().PairLetter[1]}; }
};

TEST_F(NextPairTest, APairDrawnAheadKeepsItsLettersWhenTheActiveWordChanges) {
  preview.SetOn(true);
  SetActive("Owl");
  engine.PressGo();
  ASSERT_NE(preview.Shown(), nullptr);
  const std::string next = Tiles(*preview.Shown());
  EXPECT_TRUE(From(next, "OWL")) << next;

  SetActive("Zebra");  // as when the word search spells the word at the next spawn
  engine.SpawnPair();
  EXPECT_EQ(Falling(), next);
  ASSERT_NE(preview.Shown(), nullptr);
  EXPECT_TRUE(From(Tiles(*preview.Shown()), "ZEBRA")) << Tiles(*preview.Shown());
}

TEST_F(NextPairTest, SwitchingTakesEffectFromTheNextSpawn) {
  SetActive("Owl");
  engine.PressGo();
  EXPECT_EQ(preview.Shown(), nullptr);

  // On: the next spawn draws its own pair, then the one after it.
  preview.SetOn(true);
  EXPECT_EQ(preview.Shown(), nullptr);
  engine.SpawnPair();
  ASSERT_NE(preview.Shown(), nullptr);
  std::string next = Tiles(*preview.Shown());
  engine.SpawnPair();
  EXPECT_EQ(Falling(), next);

  // Off: the pair already shown still comes, and none is drawn after it.
  next = Tiles(*preview.Shown());
  preview.SetOn(false);
  ASSERT_NE(preview.Shown(), nullptr);
  engine.SpawnPair();
  EXPECT_EQ(Falling(), next);
  EXPECT_EQ(preview.Shown(), nullptr);
}

TEST_F(NextPairTest, EachLevelStartsWithAFreshPairAndNothingShowsWhileGoWaits) {
  preview.SetOn(true);
  SetActive("Owl");
  engine.PressGo();
  engine.SpawnPair();
  ASSERT_NE(preview.Shown(), nullptr);

  // The level ends; the pair drawn ahead belonged to it.
  Arrange(engine).session().Level = 2;
  engine.SetUpLevel();
  EXPECT_EQ(preview.Shown(), nullptr);
  SetActive("Zebra");
  engine.PressGo();
  EXPECT_TRUE(From(Falling(), "ZEBRA")) << Falling();
  ASSERT_NE(preview.Shown(), nullptr);
  EXPECT_TRUE(From(Tiles(*preview.Shown()), "ZEBRA"));
}

}  // namespace
}  // namespace tavro::testing
