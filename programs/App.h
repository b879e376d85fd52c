#pragma once
// One running program: the engine on the Qt host, the game's features above it,
// the main window with their menu commands, and the modal forms the host opens.
// Each program's main builds one for its volume; the window tests build the same.
//
// The host comes in two parts: the QtHost needs no window; the WindowHost, which
// the engine and the features talk to, passes window matters to the main window
// and the rest to the QtHost. The main window is made last, as it shows the
// engine; the WindowHost holds it from the start and reaches it first when the
// engine asks.

#include <filesystem>
#include <memory>

#include "audio/SoundSystem.h"
#include "content/VolumeContent.h"
#include "engine/Engine.h"
#include "engine/NextPair.h"
#include "games/AboutBox.h"
#include "games/CheatCodes.h"
#include "games/Dedication.h"
#include "games/GameOverScreen.h"
#include "games/NewGame.h"
#include "games/Options.h"
#include "games/SaveLoad.h"
#include "games/TopTen.h"
#include "shell/HelpCommands.h"
#include "shell/qt/GamepadDriver.h"
#include "shell/qt/HelpDesk.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/PlayAids.h"
#include "shell/qt/Preferences.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/WindowHost.h"

namespace tavro {

class App {
 public:
  // `startupWidth` is the start-up window's width in twips, which picks the layouts.
  // The player's files (tables, settings, ...) live in `playerDir`, which is the
  // program's directory when empty.
  App(const VolumeContent& volume, const std::filesystem::path& programDir, SoundSystem& sound, int startupWidth,
      const std::filesystem::path& playerDir = {});

  // The main window, hidden until shown; its load step runs on first use. The
  // start-up order loads it while the intro window loads.
  MainForm& Window();
  // Whether the main window has been loaded yet (the start-up windows come first).
  bool HasWindow() const { return loaded_; }
  GamepadDriver& Pad();
  HelpDesk& HelpWindows();
  HelpCommands& Help();

  QtHost host;
  WindowHost windowHost;
  Engine engine;
  NewGame newGame;
  TopTen topTen;
  GameOverScreen gameOver;
  Options options;
  CheatCodes cheats;
  SaveLoad saveLoad;
  AboutBox about;
  Dedication dedication;
  NextPair nextPair;
  Preferences preferences;

 private:
  void LoadWindow();
  void RegisterForms();
  void SetCommands();

  std::filesystem::path programDir_;
  MainForm window_;
  bool loaded_ = false;
  std::unique_ptr<PlayAids> aids_;
  std::unique_ptr<GamepadDriver> gamepad_;
  std::unique_ptr<HelpDesk> helpDesk_;
  std::unique_ptr<HelpCommands> help_;
};

}  // namespace tavro
