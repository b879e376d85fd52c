// The phases of a game and the operations features use to move between them,
// with the one table of which step each phase allows.

#include <array>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/MediaFiles.h"

namespace tavro {

namespace {

constexpr std::size_t kPhaseCount = 6;
constexpr std::size_t kStepCount = 8;

// kAllowed[step][phase]; phases in the order Title, Waiting, Play, Halted, GameOver, Closing.
// A game over and the closing are left only by the engine's own rules (the
// top-ten table's EndGame, the end of the program).
constexpr std::array<std::array<bool, kPhaseCount>, kStepCount> kAllowed = {{
    //  Title  Waiting  Play   Halted GameOver Closing
    {true, true, true, true, false, false},     // NewGame
    {false, true, false, false, false, false},  // Go
    {true, true, true, true, false, false},     // Halt: at the title nothing runs, so nothing stops
    {true, true, false, true, false, false},    // Resume
    {true, true, false, true, false, false},    // Restore: a running game is halted first
    {false, false, true, true, false, false},   // SkipLevel
    {false, false, false, false, true, false},  // EndGame
    {true, true, true, true, true, true},       // Close
}};

// The menu item of each difficulty, 1 to 3.
constexpr std::array<MenuItem, 3> kDifficultyItems = {MenuItem::Easy, MenuItem::Norm, MenuItem::Hard};

}  // namespace

Phase Engine::CurrentPhase() const {
  if (session_.GameOverState == 2) return Phase::Closing;
  if (session_.GameOverState == 1) return Phase::GameOver;
  if (model_.GoButtonVisible) return Phase::Waiting;
  if (session_.GameInProgress == 1) return halted_ ? Phase::Halted : Phase::Play;
  return Phase::Title;
}

bool Engine::Allows(Step step) const {
  return kAllowed[static_cast<std::size_t>(step)][static_cast<std::size_t>(CurrentPhase())];
}

bool Engine::PrepareNewGame() {
  if (!Allows(Step::NewGame)) return false;
  StopPlayTimers();
  model_.MenuAt(MenuItem::TopTen).enabled = false;

  session_.WordPoints = kWordPointsStart;
  model_.Points = FormatGrouped(session_.WordPoints);
  music_.MusicFile.clear();
  if (volume_.newGameClearsMusicFileName) host_.MusicFileName(music_.MusicFile);
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  LoadWordTable();

  model_.GoButtonVisible = false;
  model_.MenuAt(MenuItem::Save).enabled = false;
  model_.MousePointer = Cursor::Hourglass;
  model_.GameScreenVisible = false;
  model_.StatPanVisible = false;
  model_.Command3D1Visible = false;
  model_.Command3D2Visible = false;
  return true;
}

void Engine::ShowThemeCaption(int theme) {
  // The clicked theme's own name: the hover line may not have caught up with a
  // click that came without a mouse move.
  model_.Caption = std::string(label::kThemeCaptionPrefix) + UpperCase(volume_.Theme(theme).name);
  host_.Refresh();
}

void Engine::ChooseTheme(int theme) {
  session_.Level = 1;
  session_.Theme = static_cast<std::int16_t>(theme);
  model_.MousePointer = Cursor::Hourglass;
  PlayIfSoundsOn(cue::kLevel, CueMode::Async);
  model_.MenuAt(MenuItem::TopTen).enabled = true;
  model_.Background = files::kGameBackground;
  host_.Refresh();
}

bool Engine::BeginNewGame() {
  if (!Allows(Step::NewGame)) return false;
  halted_ = false;
  session_.GameInProgress = 0;
  Reset();
  model_.Label3 = label::kScoreInitial;
  model_.Label5 = Counter(label::kWordsPrefix, words_.LevelWords[session_.Level]);
  model_.Label4 = Counter(label::kLevelPrefix, session_.Level);

  // A new game always starts at CHALLENGING with gravity on.
  session_.Difficulty = 2;
  session_.GravityOn = 1;
  ShowOptionTicks();

  SetUpLevel();
  host_.DoEvents();
  model_.MousePointer = Cursor::Default;
  return true;
}

bool Engine::Halt() {
  if (!Allows(Step::Halt)) return false;
  if (session_.GameInProgress != 1) return true;
  // A halt within a halt keeps what the first one found.
  if (!halted_) {
    haltedGameTimer_ = model_.GameTimer.enabled;
    haltedPointsTimer_ = model_.Tmr_Points.enabled;
  }
  halted_ = true;
  StopPlayTimers();
  return true;
}

bool Engine::Resume() {
  if (!Allows(Step::Resume)) return false;
  halted_ = false;
  if (session_.GameInProgress == 1) StartPlayTimers();
  return true;
}

bool Engine::ResumeAsBefore() {
  if (!Allows(Step::Resume)) return false;
  if (!halted_) return true;
  halted_ = false;
  SetTimer(Timer::Game, haltedGameTimer_);
  SetTimer(Timer::Points, haltedPointsTimer_);
  return true;
}

bool Engine::Restore(const GameRecord& record) {
  if (!Allows(Step::Restore)) return false;
  session_.LoadingGame = 1;
  session_.Score = record.Score;
  session_.GameHalted = record.GameHalted;
  session_.Level = record.Level;
  session_.Theme = record.Theme;
  session_.Difficulty = record.Difficulty;
  session_.GravityOn = record.GravityOn;
  model_.Caption = UpperCase(record.Caption);
  ShowOptionTicks();

  host_.MessageBox(msg::kLoaded, msg::kLoadedTitle, Buttons::Ok, Icon::Exclamation);
  host_.Refresh();
  model_.MousePointer = Cursor::Default;

  // A game loaded at the title shows the game's own background, as a chosen theme does.
  model_.Background = files::kGameBackground;
  host_.Refresh();
  session_.LoadingGame = 0;
  halted_ = false;
  session_.GameInProgress = 1;
  session_.GameOverState = 0;
  words_.LevelWords[0] = 0;
  LoadWordTable();

  model_.Label3 = session_.Score > 0 ? std::string(label::kScorePrefix) + FormatGrouped(session_.Score)
                                     : std::string(label::kScoreInitial);
  model_.Label5 = Counter(label::kWordsPrefix, words_.LevelWords[session_.Level]);
  model_.Label4 = Counter(label::kLevelPrefix, session_.Level);
  SetUpLevel();
  model_.MenuAt(MenuItem::TopTen).enabled = true;
  return true;
}

bool Engine::EndGame() {
  if (!Allows(Step::EndGame)) return false;
  halted_ = false;
  session_.GameHalted = 1;
  model_.Command3D1Visible = false;
  model_.Command3D2Visible = false;
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  StopPlayTimers();
  model_.GoButtonVisible = false;
  model_.MenuAt(MenuItem::Save).enabled = false;
  session_.GameOverState = 0;
  model_.GameScreenVisible = false;
  model_.StatPanVisible = false;
  session_.GameInProgress = 0;
  session_.Score = 0;
  session_.Level = 0;
  words_.LevelWords[0] = 0;
  model_.Background = files::kTitle;
  PlayIfSoundsOn(cue::kTitle, CueMode::Async);
  model_.MenuAt(MenuItem::TopTen).enabled = false;
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  model_.KeyPreview = false;
  return true;
}

void Engine::BeginClosing() {
  halted_ = false;
  session_.GameOverState = 2;
  model_.MousePointer = Cursor::Default;
}

void Engine::SetDifficulty(int difficulty) {
  session_.Difficulty = static_cast<std::int16_t>(difficulty);
  ShowOptionTicks();
}

void Engine::SetGravity(int gravityOn) {
  session_.GravityOn = static_cast<std::int16_t>(gravityOn);
  ShowOptionTicks();
}

void Engine::ShowOptionTicks() {
  for (std::size_t i = 0; i < kDifficultyItems.size(); ++i)
    model_.MenuAt(kDifficultyItems[i]).checked = session_.Difficulty == static_cast<int>(i) + 1;
  model_.MenuAt(MenuItem::Gravity).checked = session_.GravityOn == 1;
}

void Engine::SetCheat(Cheat cheat, int value) { session_.Flag(cheat) = static_cast<std::int16_t>(value); }

bool Engine::SkipLevel() {
  if (!Allows(Step::SkipLevel)) return false;
  words_.LevelWords[0] = words_.LevelWords[session_.Level];
  StopPlayTimers();
  host_.Refresh();
  session_.Level += 1;
  session_.CheatUsed = 1;
  // After the tenth level this is the theme's end, with the reward refused.
  SetUpLevel();
  return true;
}

void Engine::SweepWell() {
  well_.Clear();
  if (session_.Level >= 1 && session_.Level <= kLevelCount) LoadLevelBackground();
}

void Engine::SkipWord() {
  auto& done = words_.LevelWords;
  done[0] += 1;
  words_.WordList(done[0], session_.Level, session_.Theme).clear();
  if (done[0] != done[session_.Level]) SetActiveWord();
  model_.Label5 = Counter(label::kWordsPrefix, done[session_.Level] - done[0]);
}

void Engine::SetCursor(Cursor cursor) { model_.MousePointer = cursor; }

void Engine::ShowPlayButtons(bool shown) {
  model_.Command3D1Visible = shown;
  model_.Command3D2Visible = shown;
}

void Engine::ShowPlayAidTicks(bool nextPair, bool landingSpot) {
  model_.MenuAt(MenuItem::ShowNextPair).checked = nextPair;
  model_.MenuAt(MenuItem::ShowLandingSpot).checked = landingSpot;
}

void Engine::ShowTitle() { model_.Background = files::kTitle; }

void Engine::NameWindow() {
  if (model_.Caption.empty()) model_.Caption = volume_.caption;
}

void Engine::SetStartupWidth(int twips) { session_.StartupWidth = twips; }

void Engine::SetSavedGamePath(const std::string& path) { session_.SavedGamePath = path; }

void Engine::SetLoadingGame(bool loading) { session_.LoadingGame = loading ? 1 : 0; }

void Engine::SetPlayerName(const std::string& name) { session_.PlayerName = name; }

}  // namespace tavro
