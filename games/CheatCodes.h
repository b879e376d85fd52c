#pragma once
// The Cheat menu: the secret cheat codes and the super cheat code, typed into
// small dialogs while a level is being played. Play goes on behind the dialogs,
// so what a code does to the field is decided after the dialog closes.

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Host.h"

namespace tavro {

// The six secret codes are the themes' rewards.
namespace code {
inline constexpr std::string_view kTurnPage = kRewardCodes[0];
inline constexpr std::string_view kJoker = kRewardCodes[1];
inline constexpr std::string_view kSweep = kRewardCodes[2];
inline constexpr std::string_view kSoft = kRewardCodes[3];
inline constexpr std::string_view kSkip = kRewardCodes[4];
inline constexpr std::string_view kScores = kRewardCodes[5];

// The super cheat code: the last letter of each theme's reward, in theme order.
constexpr std::array<char, kRewardCodes.size()> SuperCheatLetters() {
  std::array<char, kRewardCodes.size()> letters{};
  for (std::size_t theme = 0; theme < kRewardCodes.size(); ++theme) letters[theme] = kRewardCodes[theme].back();
  return letters;
}
inline constexpr std::array<char, kRewardCodes.size()> kSuperCheatLetters = SuperCheatLetters();
inline constexpr std::string_view kSuperCheat{kSuperCheatLetters.data(), kSuperCheatLetters.size()};
}  // namespace code

class CheatCodes {
 public:
  CheatCodes(Engine& engine, Host& host) : engine_(engine), host_(host) {}

  // Enter Cheat Code: the first rule that applies to the typed code acts; a code
  // that matches none, or whose condition does not hold, does nothing at all.
  void EnterCheatCode();
  // Enter Super Cheat Code: the score doubles at every later level set-up of the
  // game; it does not forfeit the theme reward.
  void EnterSuperCheatCode();

  // What three of the codes do at once to the level being played.
  // The level is completed without points for its words.
  void SkipLevel();
  // The well is emptied and the level's picture drawn afresh; the falling pair
  // goes on falling.
  void SweepField();
  // The active word is used up without points; the next one becomes active.
  void TurnPage();

 private:
  enum class Condition;
  struct Rule;
  static const std::array<Rule, 6> kRules;

  // Shows "No game in progress." unless a level is being played.
  bool RefuseWithoutGame();
  bool FieldInPlay() const;
  bool Applies(const Rule& rule) const;
  void PlayPellimar(CueMode mode);

  Engine& engine_;
  Host& host_;
};

}  // namespace tavro
