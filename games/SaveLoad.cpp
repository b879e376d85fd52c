/*
 * Saves and loads a game through the Game menu by routing between the engine's session, the host's
 * dialogs and the saved-game file functions. SaveGame runs only while the Save item is enabled. It
 * stores the chosen path in the session before asking about an overwrite, then writes a snapshot
 * built by Current. LoadGame halts the engine first, so every refusal can resume play exactly as
 * it was. It reads the file and hands a good game to the engine through TakeOver.
 */
#include "games/SaveLoad.h"

#include <filesystem>
#include <system_error>

#include "engine/Format.h"
#include "engine/MediaFiles.h"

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
constexpr std::string_view kOtherFile = "THE FILE YOU SELECTED TO LOAD IS NOT A TAVRO SAVED GAME!";
constexpr std::string_view kNotASavedGame = "This is NOT a TAVRO saved game file.";
constexpr std::string_view kFileErrorTitle = "File Error";
}  // namespace text

}  // namespace

// A snapshot of the session and the main window's caption; the order on disk comes from the file
// format's item list, not from the order of these assignments.
SavedGame SaveLoad::Current() const {
  SavedGame game;
  game.Score = engine_.session().Score;
  game.GameHalted = engine_.session().GameHalted;
  game.GameInProgress = engine_.session().GameInProgress;
  game.GameOverState = engine_.session().GameOverState;
  game.Level = engine_.session().Level;
  game.Theme = engine_.session().Theme;
  game.Caption = engine_.model().Caption;
  game.Difficulty = engine_.session().Difficulty;
  game.GravityOn = engine_.session().GravityOn;
  return game;
}

void SaveLoad::SaveGame() {
  // The file describes a level waiting for GO; at any other moment it would lie.
  if (!engine_.model().MenuAt(MenuItem::Save).enabled) return;
  // The filter string holds description|pattern pairs, and 2 selects the second pair, the *.gam
  // one; an empty answer means the dialog was cancelled.
  const std::string chosen = host_.FileDialog(FileDialogMode::Save, "", text::kFilters, text::kGameFilesFilter);
  if (chosen.empty()) return;
  // The path is normalised before anything is checked, so "scores" and "scores." both become
  // "scores.GAM", while "a.b/scores" stays as it is.
  engine_.SetSavedGamePath(WithGameExtension(chosen));
  const std::filesystem::path file = engine_.session().SavedGamePath;

  std::error_code error;
  // With the error_code overload, a failed existence check counts as "not there" instead of
  // throwing, and the file is written without a question.
  if (std::filesystem::exists(file, error)) {
    const std::string question =
        std::string(text::kOverwriteBefore) + engine_.session().SavedGamePath + std::string(text::kOverwriteAfter);
    // Declining leaves both the existing file and the stored path as they are.
    if (host_.MessageBox(question, text::kOverwriteTitle, Buttons::YesNo, Icon::None) == Answer::No) {
      engine_.SetCursor(Cursor::Default);
      return;
    }
  }
  // The hourglass covers only the write and is cleared before any message box opens.
  engine_.SetCursor(Cursor::Hourglass);
  const bool written = WriteSavedGameFile(file, Current(), engine_.volume().savedGameHeader);
  engine_.SetCursor(Cursor::Default);
  if (!written) {
    host_.MessageBox(text::kOpenError, text::kOpenErrorTitle, Buttons::Ok, Icon::Exclamation);
    return;
  }
  host_.MessageBox(text::kSaved, text::kSavedTitle, Buttons::Ok, Icon::Exclamation);
  host_.Refresh();
}

void SaveLoad::LoadGame() {
  // Halt must come before the dialog: each refusal path below calls resume, which continues the
  // timers from this halted state.
  engine_.Halt();
  // A failed load leaves the running game exactly as it was, its timers included.
  auto resume = [&] { engine_.ResumeAsBefore(); };
  engine_.SetLoadingGame(false);

  const std::string chosen = host_.FileDialog(FileDialogMode::Open, "", text::kFilters, text::kGameFilesFilter);
  if (chosen.empty()) {
    resume();
    return;
  }
  // The path is stored even when the read then fails.
  engine_.SetSavedGamePath(chosen);
  engine_.SetCursor(Cursor::Hourglass);
  const SavedGameRead read = ReadSavedGameFile(chosen, engine_.volume().savedGameHeader);
  if (read.error != SavedGameError::None) {
    ShowReadError(read.error);
    engine_.SetCursor(Cursor::Default);
    resume();
    return;
  }
  // Success does not resume the old game; Restore replaces it with the file's values.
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
  // Only these seven fields reach the engine; GameInProgress and GameOverState are read from the
  // file but not passed on.
  engine_.Restore({game.Score, game.GameHalted, game.Level, game.Theme, game.Difficulty, game.GravityOn, game.Caption});
}

}  // namespace tavro
