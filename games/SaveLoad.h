#pragma once
// Save Game and Load Game on the Game menu. A game is saved only while a level
// waits for GO, so the file holds the score, the level, the theme and the
// options, and a load starts the saved level afresh, waiting for GO. A load that
// fails leaves the running game, its well included, as it was.

#include "engine/Engine.h"
#include "engine/Host.h"
#include "games/SavedGame.h"

namespace tavro {

class SaveLoad {
 public:
  SaveLoad(Engine& engine, Host& host) : engine_(engine), host_(host) {}

  // Asks for the file, adds ".GAM" where the name has no extension, asks before
  // overwriting, and writes the file atomically: a failed write keeps the old file.
  void SaveGame();
  // Asks for the file and replaces the running game without asking. The play
  // timers stop while the dialog and messages are open and run on as they were
  // when the dialog is cancelled or the file refused.
  void LoadGame();

 private:
  SavedGame Current() const;
  void ShowReadError(SavedGameError error);
  void TakeOver(const SavedGame& game);

  Engine& engine_;
  Host& host_;
};

}  // namespace tavro
