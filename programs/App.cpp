/*
 * Builds one program's objects and binds them together, but leaves the main window unloaded until
 * something first asks for it. The constructor wires the hosts, the engine and the game features,
 * sets the start-up width and registers the game's forms. Window(), Pad(), HelpWindows() and
 * Help() all pass through the one-time LoadWindow. That step loads the window, makes the play
 * aids, gamepad and help objects that depend on it, and only then binds the menu commands.
 */
#include "programs/App.h"

#include "games/qt/AboutForm.h"
#include "games/qt/AskNameForm.h"
#include "games/qt/DedicationCorner.h"
#include "games/qt/LevelsForm.h"
#include "games/qt/OverForm.h"
#include "games/qt/TopTenForm.h"
#include "order/qt/OrderForm.h"
#include "shell/qt/AwayWatcher.h"

namespace tavro {

// Members are constructed in declaration order, not list order; window_ is constructed last, after
// the hosts, engine and features it is handed to.
App::App(const VolumeContent& volume, const std::filesystem::path& programDir, SoundSystem& sound, int startupWidth,
         const std::filesystem::path& playerDir)
    : host(programDir, sound, playerDir),
      windowHost(host, window_),
      engine(windowHost, volume),
      newGame(engine, windowHost),
      topTen(engine, windowHost, host.PlayerDirectory(), programDir),
      gameOver(engine, windowHost),
      options(engine),
      cheats(engine, windowHost),
      saveLoad(engine, windowHost),
      about(engine, windowHost),
      dedication(windowHost, volume.caption),
      nextPair(engine),
      preferences(QString::fromUtf8(volume.programName.data(), static_cast<qsizetype>(volume.programName.size()))),
      programDir_(programDir),
      window_(engine, windowHost, host) {
  // The windows name their part for the desktop (and the on-screen tests).
  window_.setWindowRole("MainForm");
  // The main window's load lays itself out by the start-up width.
  engine.SetStartupWidth(startupWidth);
  RegisterForms();
}

MainForm& App::Window() {
  // The load runs only on the first call; later calls return the already loaded window.
  if (!loaded_) LoadWindow();
  return window_;
}

GamepadDriver& App::Pad() {
  // Called for its side effect: the gamepad driver exists only after the window's load step.
  Window();
  return *gamepad_;
}

HelpDesk& App::HelpWindows() {
  Window();
  return *helpDesk_;
}

HelpCommands& App::Help() {
  Window();
  return *help_;
}

void App::LoadWindow() {
  // Set before Load, so a call to Window() made during the load returns the window instead of
  // loading it a second time.
  loaded_ = true;
  window_.Load();
  // Play pauses while the player is in another program; the window owns the watcher.
  new AwayWatcher(engine, host, window_);
  aids_ = std::make_unique<PlayAids>(engine, nextPair, window_, preferences);
  gamepad_ = std::make_unique<GamepadDriver>(engine, window_);
  helpDesk_ = std::make_unique<HelpDesk>(programDir_, &window_);
  help_ = std::make_unique<HelpCommands>(engine, *helpDesk_);
  new DedicationCorner(window_.centralWidget(), dedication);
  // Last, since it connects the help commands made just above.
  SetCommands();
}

void App::RegisterForms() {
  FormRegistry& forms = windowHost.Forms();
  forms.Register<LevelsForm>(Form::Levels, engine, newGame, windowHost);
  forms.Register<TopTenForm>(Form::TopTen, engine, topTen, windowHost);
  forms.Register<AskNameForm>(Form::AskName, topTen);
  forms.Register<OverForm>(Form::OverFrm, engine, gameOver, windowHost);
  forms.Register<AboutForm>(Form::AboutForm, engine, windowHost);
}

void App::SetCommands() {
  window_.SetCommand(MenuItem::NewGame, [this] { newGame.Run(); });
  window_.SetCommand(MenuItem::TopTen, [this] { topTen.Command(); });
  // Easy, Norm and Hard pass difficulty 1, 2 and 3.
  window_.SetCommand(MenuItem::Easy, [this] { options.ChooseDifficulty(1); });
  window_.SetCommand(MenuItem::Norm, [this] { options.ChooseDifficulty(2); });
  window_.SetCommand(MenuItem::Hard, [this] { options.ChooseDifficulty(3); });
  window_.SetCommand(MenuItem::Gravity, [this] { options.ToggleGravity(); });
  window_.SetCommand(MenuItem::ECheat, [this] { cheats.EnterCheatCode(); });
  window_.SetCommand(MenuItem::SCheat, [this] { cheats.EnterSuperCheatCode(); });
  window_.SetCommand(MenuItem::Save, [this] { saveLoad.SaveGame(); });
  window_.SetCommand(MenuItem::Load, [this] { saveLoad.LoadGame(); });
  // The order forms share nothing with the game, which goes on falling behind them.
  window_.SetCommand(MenuItem::PUSA, [this] { ShowOrderForm(order::Edition::USA, host.PlayerDirectory(), &window_); });
  window_.SetCommand(MenuItem::PUK, [this] { ShowOrderForm(order::Edition::UK, host.PlayerDirectory(), &window_); });
  window_.SetCommand(MenuItem::About, [this] { about.Command(); });
  ConnectHelp(window_, *help_);
}

}  // namespace tavro
