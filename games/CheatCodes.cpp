#include "games/CheatCodes.h"

#include <optional>

#include "engine/Format.h"

namespace tavro {

namespace {

namespace text {
constexpr std::string_view kNoGame = "No game in progress.";
constexpr std::string_view kDialogTitle = "TAVRO";
constexpr std::string_view kCheatPrompt = "Enter a Secret Cheat Code!";
constexpr std::string_view kSuperCheatPrompt =
    "Enter the Super Cheat Code.\r\rFor help, see Secret Cheat Codes in the HELP file.";
}  // namespace text

// The super cheat code's sound is started this many times, each start cutting off the last.
constexpr int kSuperCheatCueStarts = 3;

}  // namespace

enum class CheatCodes::Condition {
  FlagOff,      // a toggle that is off
  FieldInPlay,  // the level is still being played: it may have ended while the dialog was open
  WordToSkip,   // as FieldInPlay, and a word of the level is still to do
};

struct CheatCodes::Rule {
  std::string_view code;
  Condition condition;
  std::optional<Cheat> flag;      // a toggle, switched on here and off by a second entry
  void (CheatCodes::*action)();   // a field action
  bool announced;                 // afterwards the reward is forfeit and the code's sound plays
};

// Tried in this order; the first that applies acts.
const std::array<CheatCodes::Rule, 6> CheatCodes::kRules = {{
    {code::kJoker, Condition::FlagOff, Cheat::WildTyping, nullptr, true},
    {code::kScores, Condition::FlagOff, Cheat::PointsFrozen, nullptr, true},
    // Skipping the level announces itself first and sets up the next level last.
    {code::kSkip, Condition::FieldInPlay, std::nullopt, &CheatCodes::SkipLevel, false},
    {code::kSweep, Condition::FieldInPlay, std::nullopt, &CheatCodes::SweepField, true},
    {code::kTurnPage, Condition::WordToSkip, std::nullopt, &CheatCodes::TurnPage, true},
    {code::kSoft, Condition::FlagOff, Cheat::LettersFromWord, nullptr, true},
}};

bool CheatCodes::RefuseWithoutGame() {
  if (FieldInPlay()) return false;
  host_.MessageBox(text::kNoGame, engine_.volume().caption, Buttons::Ok, Icon::None);
  return true;
}

bool CheatCodes::FieldInPlay() const { return !engine_.model().GoButtonVisible && engine_.model().GameScreenVisible; }

bool CheatCodes::Applies(const Rule& rule) const {
  switch (rule.condition) {
    case Condition::FlagOff: return engine_.session().Flag(*rule.flag) == 0;
    case Condition::FieldInPlay: return FieldInPlay();
    case Condition::WordToSkip: {
      const auto& done = engine_.words().LevelWords;
      return FieldInPlay() && done[0] < done[engine_.session().Level];
    }
  }
  return false;
}

void CheatCodes::PlayPellimar(CueMode mode) {
  if (engine_.session().SoundsOn == 1) host_.PlayCue(cue::kPellimar, mode);
}

void CheatCodes::EnterCheatCode() {
  if (RefuseWithoutGame()) return;
  // Play goes on while the dialog is open.
  const std::string typed = UpperCase(host_.InputBox(text::kCheatPrompt, text::kDialogTitle, ""));
  for (const Rule& rule : kRules) {
    if (typed != rule.code || !Applies(rule)) continue;
    if (rule.flag)
      engine_.SetCheat(*rule.flag, 1);
    else
      (this->*rule.action)();
    if (rule.announced) {
      engine_.SetCheat(Cheat::Used, 1);
      PlayPellimar(CueMode::Sync);
    }
    return;
  }
  // The same code again switches a toggle off, quietly.
  for (const Rule& rule : kRules)
    if (rule.flag && typed == rule.code && engine_.session().Flag(*rule.flag) == 1) engine_.SetCheat(*rule.flag, 0);
}

void CheatCodes::EnterSuperCheatCode() {
  if (RefuseWithoutGame()) return;
  if (UpperCase(host_.InputBox(text::kSuperCheatPrompt, text::kDialogTitle, "")) != code::kSuperCheat) return;
  engine_.SetCheat(Cheat::SuperCheat, 1);
  for (int i = 0; i < kSuperCheatCueStarts; ++i) PlayPellimar(CueMode::Async);
}

void CheatCodes::SkipLevel() {
  PlayPellimar(CueMode::Sync);
  engine_.SkipLevel();
}

void CheatCodes::SweepField() { engine_.SweepWell(); }

void CheatCodes::TurnPage() { engine_.SkipWord(); }

}  // namespace tavro
