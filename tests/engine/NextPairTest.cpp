// A seeded game draws exactly what it always drew.

#include <cstdint>
#include <random>
#include <sstream>

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// A long seeded game played through the keys: side moves, turns, letters typed,
// steps, ticks and drops, a new game after every game over. It records after each
// action how many random numbers the game has used and which pair falls, so two
// runs agree only when they draw the same numbers in the same order.
class SeededGame : public EngineTest {
 protected:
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
    engine.LettersFromWord = lettersFromWord;
    engine.Level = startLevel;
    engine.SetUpLevel();
  }

  // Plays `actions` actions at `difficulty` and returns the trace.
  std::string Play(int actions, int difficulty) {
    engine.Difficulty = static_cast<std::int16_t>(difficulty);
    host.musicLength = host.musicPosition = 100;  // every piece has ended: the music draws too
    TopUp();
    NewGame();
    std::ostringstream trace;
    for (int i = 0; i < actions; ++i) {
      TopUp();
      if (!engine.KeyPreview) {
        trace << "|over " << engine.Score << "|";
        NewGame();
      }
      if (engine.GoButtonVisible) {
        engine.KeyDown(vk::kEnter);
        trace << "|go L" << engine.Level << "|";
      }
      const int shift = (i * 7) % 13 - 6;
      for (int s = 0; s < std::abs(shift); ++s) engine.KeyDown(shift < 0 ? vk::kLeft : vk::kRight);
      for (int t = 0; t < i % 4; ++t) engine.KeyDown(vk::kUp);
      if (i % 5 == 0) engine.KeyDown('E');
      switch (i % 3) {
        case 0: engine.KeyDown(vk::kSpace); break;
        case 1: for (int k = 0; k < 20 && engine.KeyPreview; ++k) engine.KeyDown(vk::kDown); break;
        default: for (int k = 0; k < 25 && engine.KeyPreview; ++k) engine.FallTick(); break;
      }
      trace << engine.PairLetter[0] << engine.PairLetter[1] << Draws() << ' ';
    }
    trace << "|score " << engine.Score << " level " << engine.Level << " words " << engine.LevelWords[0];
    for (const std::string& row : Well()) trace << '/' << row;
    return trace.str();
  }
};

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

TEST_F(SeededGame, WithTheAidsOffTheDrawsAndPairsAreTheGamesOwn) {
  // Recorded from the game as it is. The three games run one after the other on
  // the same stream of numbers.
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

}  // namespace
}  // namespace tavro::testing
