#pragma once
// The whole game state: the well, the falling pair, the word tables, the
// counters, options and cheat flags. Counters are 16-bit, the score a double.

#include <array>
#include <cstdint>
#include <string>

#include "content/VolumeContent.h"
#include "engine/Image.h"

namespace tavro {

// WordList(slot, level, theme), all 1-based; slots 1 to 6.
class WordTable {
 public:
  std::string& operator()(int slot, int level, int theme) { return words_.at(slot).at(level).at(theme); }
  const std::string& operator()(int slot, int level, int theme) const {
    return words_.at(slot).at(level).at(theme);
  }

 private:
  std::array<std::array<std::array<std::string, kThemeCount + 1>, kLevelCount + 1>, kWordSlots + 1> words_;
};

struct GameState {
  std::array<std::int16_t, 11> LetterLow{};   // per level 1..10
  std::array<std::int16_t, 11> LetterHigh{};  // per level 1..10
  std::int16_t LoadingGame = 0;
  std::int16_t SoundsOn = 0;
  std::int16_t MusicOn = 0;
  double Score = 0;
  std::int16_t GameHalted = 0;
  std::int16_t GameInProgress = 0;
  std::int16_t GameOverState = 0;  // 0 playing, 1 over, 2 closing
  std::int16_t Level = 0;
  std::string PlayerName;
  const Image* BlitSrcDC = nullptr;  // source of the current tile copy
  int BlitX = 0;
  int BlitY = 0;
  std::array<std::string, 21> Board;  // rows 1..19 of 14 cells; rows 0 and 20 stay empty
  WordTable WordList;
  std::int16_t Theme = 0;
  std::array<std::int16_t, 2> PairCol{};
  std::array<std::int16_t, 2> PairRow{};
  std::array<char, 2> PairLetter{};
  std::array<std::int16_t, 11> LevelWords{};  // [0] words done, [1..10] words per level
  std::string MusicFile;
  std::int16_t MusicTrack = 0;
  std::int32_t WordPoints = 0;
  int StartupWidth = 0;  // twips
  std::int16_t Difficulty = 0;
  std::int16_t GravityOn = 0;
  std::string SavedGamePath;
  std::int16_t LettersFromWord = 0;
  std::int16_t PointsFrozen = 0;
  std::int16_t WildTyping = 0;
  std::int16_t CheatUsed = 0;
  std::int16_t SuperCheat = 0;
  std::int16_t LandingBox = 0;
};

}  // namespace tavro
