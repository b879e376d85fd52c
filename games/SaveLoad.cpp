#include "games/SaveLoad.h"

#include <filesystem>
#include <system_error>

#include "engine/Format.h"
#include "engine/MediaFiles.h"
#include "games/Options.h"

namespace tavro {

namespace {

namespace text {
constexpr std::string_view kFilters = "All Files (*.*)|*.*|Game Files (*.gam)|*.gam";
constexpr int kGameFilesFilter = 2;
constexpr std::string_view kOverwriteBefore = "The file ";
constexpr std::string_view kOverwriteAfter = " already exits!  Over write?";
constexpr std::string_view kOverwriteTitle = "File Exits";
constexpr std::string_view kOpenError = "Error encountered while trying to open file, please retry.";
constexpr std::string_view kOpenErrorTitle = "Text Editor";
constexpr std::string_view kSaved = "Your game has been saved.";
constexpr std::string_view kSavedTitle = "Game Saved";
constexpr std::string_view kLoaded = "Your game has been loaded.";
constexpr std::string_view kLoadedTitle = "Game Loaded";
constexpr std::string_view kOtherFile = "THE FILE YOU SELECTED TO LOAD IS NOT A TAVRO SAVED GAME!";
constexpr std::string_view kNotASavedGame = "This is NOT a TAVRO saved game file.";
constexpr std::string_view kFileErrorTitle = "File Error";
}  // namespace text

}  // namespace

SavedGame SaveLoad::Current() const {
  SavedGame game;
  game.Score = engine_.Score;
  game.GameHalted = engine_.GameHalted;
  game.GameInProgress = engine_.GameInProgress;
  game.GameOverState = engine_.GameOverState;
  game.Level = engine_.Level;
  game.Theme = engine_.Theme;
  game.Caption = engine_.Caption;
  game.Difficulty = engine_.Difficulty;
  game.GravityOn = engine_.GravityOn;
  return game;
}

void SaveLoad::SaveGame() {
  // The file describes a level waiting for GO; at any other moment it would lie.
  if (!engine_.MenuAt(MenuItem::Save).enabled) return;
  const std::string chosen = host_.FileDialog(FileDialogMode::Save, "", text::kFilters, text::kGameFilesFilter);
  if (chosen.empty()) return;
  engine_.SavedGamePath = WithGameExtension(chosen);
  const std::filesystem::path file = engine_.SavedGamePath;

  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    const std::string question =
        std::string(text::kOverwriteBefore) + engine_.SavedGamePath + std::string(text::kOverwriteAfter);
    if (host_.MessageBox(question, text::kOverwriteTitle, Buttons::YesNo, Icon::None) == Answer::No) {
      engine_.MousePointer = Cursor::Default;
      return;
    }
  }
  engine_.MousePointer = Cursor::Hourglass;
  const bool written = WriteSavedGameFile(file, Current(), engine_.volume().savedGameHeader);
  engine_.MousePointer = Cursor::Default;
  if (!written) {
    host_.MessageBox(text::kOpenError, text::kOpenErrorTitle, Buttons::Ok, Icon::Exclamation);
    return;
  }
  host_.MessageBox(text::kSaved, text::kSavedTitle, Buttons::Ok, Icon::Exclamation);
  host_.Refresh();
}

void SaveLoad::LoadGame() {
  const bool running = engine_.GameInProgress == 1;
  const bool gameTimer = engine_.GameTimer.enabled;
  const bool pointsTimer = engine_.Tmr_Points.enabled;
  if (running) engine_.StopPlayTimers();
  auto resume = [&] {
    if (!running) return;
    engine_.SetTimer(Timer::Game, gameTimer);
    engine_.SetTimer(Timer::Points, pointsTimer);
  };
  engine_.LoadingGame = 0;

  const std::string chosen = host_.FileDialog(FileDialogMode::Open, "", text::kFilters, text::kGameFilesFilter);
  if (chosen.empty()) {
    resume();
    return;
  }
  engine_.SavedGamePath = chosen;
  engine_.MousePointer = Cursor::Hourglass;
  const SavedGameRead read = ReadSavedGameFile(chosen, engine_.volume().savedGameHeader);
  if (read.error != SavedGameError::None) {
    ShowReadError(read.error);
    engine_.MousePointer = Cursor::Default;
    resume();
    return;
  }
  engine_.LoadingGame = 1;
  TakeOver(read.game);
}

void SaveLoad::ShowReadError(SavedGameError error) {
  switch (error) {
    case SavedGameError::None:
      break;
    case SavedGameError::OtherHeader:
      host_.MessageBox(text::kOtherFile, text::kFileErrorTitle, Buttons::Ok, Icon::None);
      break;
    case SavedGameError::NotASavedGame:
      host_.MessageBox(text::kNotASavedGame, text::kFileErrorTitle, Buttons::Ok, Icon::None);
      [[fallthrough]];
    case SavedGameError::CannotOpen:
      host_.MessageBox(text::kOpenError, text::kOpenErrorTitle, Buttons::Ok, Icon::Exclamation);
      break;
  }
}

void SaveLoad::TakeOver(const SavedGame& game) {
  engine_.Score = game.Score;
  engine_.GameHalted = game.GameHalted;
  engine_.Level = game.Level;
  engine_.Theme = game.Theme;
  engine_.Difficulty = game.Difficulty;
  engine_.GravityOn = game.GravityOn;
  engine_.Caption = UpperCase(game.Caption);
  Options(engine_).ShowTicks();

  host_.MessageBox(text::kLoaded, text::kLoadedTitle, Buttons::Ok, Icon::Exclamation);
  host_.Refresh();
  engine_.MousePointer = Cursor::Default;

  // A game loaded at the title shows the game's own background, as a chosen theme does.
  engine_.Background = files::kGameBackground;
  host_.Refresh();
  engine_.LoadingGame = 0;
  engine_.GameInProgress = 1;
  engine_.GameOverState = 0;
  engine_.LevelWords[0] = 0;
  engine_.LoadWordTable();

  engine_.Label3 = engine_.Score > 0 ? std::string(label::kScorePrefix) + FormatGrouped(engine_.Score)
                                     : std::string(label::kScoreInitial);
  engine_.Label5 = Counter(label::kWordsPrefix, engine_.LevelWords[engine_.Level]);
  engine_.Label4 = Counter(label::kLevelPrefix, engine_.Level);
  engine_.SetUpLevel();
  engine_.MenuAt(MenuItem::TopTen).enabled = true;
}

}  // namespace tavro
