#pragma once
// The session: one player's game from New Game to the top-ten table, with the
// options, the cheats and the three phase flags. The flags keep the values a
// saved game stores; which phase they make is decided by the engine (Engine.h).

#include <cstdint>
#include <string>

namespace tavro {

// The cheat states, each a 16-bit flag of the session.
enum class Cheat {
  WildTyping,       // 0 off; 1 to 3 which box the next typed letter goes to
  PointsFrozen,
  LettersFromWord,
  SuperCheat,
  Used,             // a cheat was used in this game: the theme's reward is refused
};

// The values a saved game holds.
struct GameRecord {
  double Score = 0;
  std::int16_t GameHalted = 0;
  std::int16_t Level = 0;
  std::int16_t Theme = 0;
  std::int16_t Difficulty = 0;
  std::int16_t GravityOn = 0;
  std::string Caption;
};

struct Session {
  double Score = 0;
  std::int16_t Level = 0;
  std::int16_t Theme = 0;
  // Before the first game the options are what their menu ticks show.
  std::int16_t Difficulty = 2;
  std::int16_t GravityOn = 1;
  std::int32_t WordPoints = 0;
  std::string PlayerName;

  // ---- Phase flags ----
  std::int16_t GameHalted = 0;      // 1 while play waits for GO
  std::int16_t GameInProgress = 0;  // 1 from the first GO (or a load) until the game ends
  std::int16_t GameOverState = 0;   // 0 playing, 1 over, 2 closing

  // ---- Options read from the settings file ----
  std::int16_t SoundsOn = 0;
  std::int16_t MusicOn = 0;

  // ---- Cheats ----
  std::int16_t LettersFromWord = 0;
  std::int16_t PointsFrozen = 0;
  std::int16_t WildTyping = 0;
  std::int16_t CheatUsed = 0;
  std::int16_t SuperCheat = 0;

  // ---- The program around the game ----
  std::int16_t LoadingGame = 0;
  int StartupWidth = 0;  // twips
  std::string SavedGamePath;

  std::int16_t& Flag(Cheat cheat);
  std::int16_t Flag(Cheat cheat) const { return const_cast<Session&>(*this).Flag(cheat); }
};

inline std::int16_t& Session::Flag(Cheat cheat) {
  switch (cheat) {
    case Cheat::WildTyping: return WildTyping;
    case Cheat::PointsFrozen: return PointsFrozen;
    case Cheat::LettersFromWord: return LettersFromWord;
    case Cheat::SuperCheat: return SuperCheat;
    case Cheat::Used: break;
  }
  return CheatUsed;
}

}  // namespace tavro
