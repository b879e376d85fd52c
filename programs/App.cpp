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

App::App(const VolumeContent& volume, const std::filesystem::path& programDir, SoundSystem& sound, int startupWidth,
         const std::filesystem::path& playerDir)
    : host(programDir, sound),
      engine(host, volume),
      newGame(engine, host),
      topTen(engine, host, playerDir.empty() ? programDir : playerDir, programDir),
      gameOver(engine, host),
      options(engine),
      cheats(engine, host),
      saveLoad(engine, host),
      about(engine, host),
      dedication(host, volume.caption),
      nextPair(engine),
      preferences(QString::fromUtf8(volume.programName.data(), static_cast<qsizetype>(volume.programName.size()))),
      programDir_(programDir),
      playerDir_(playerDir.empty() ? programDir : playerDir) {
  host.SetPlayerDirectory(playerDir_);
  // The main window's load lays itself out by the start-up width.
  engine.SetStartupWidth(startupWidth);
  RegisterForms();
}

MainForm& App::Window() {
  if (!window_) CreateWindow();
  return *window_;
}

GamepadDriver& App::Pad() {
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

void App::CreateWindow() {
  window_ = std::make_unique<MainForm>(engine, host);
  // The windows name their part for the desktop (and the on-screen tests).
  window_->setWindowRole("MainForm");
  host.Attach(engine, *window_);
  // Play pauses while the player is in another program; the window owns the watcher.
  new AwayWatcher(engine, host, *window_);
  aids_ = std::make_unique<PlayAids>(engine, nextPair, *window_, preferences);
  gamepad_ = std::make_unique<GamepadDriver>(engine, *window_);
  helpDesk_ = std::make_unique<HelpDesk>(programDir_, window_.get());
  help_ = std::make_unique<HelpCommands>(engine, *helpDesk_);
  new DedicationCorner(window_->centralWidget(), dedication);
  SetCommands();
}

void App::RegisterForms() {
  FormRegistry& forms = host.Forms();
  forms.Register<LevelsForm>(Form::Levels, engine, newGame, host);
  forms.Register<TopTenForm>(Form::TopTen, engine, topTen, host);
  forms.Register<AskNameForm>(Form::AskName, topTen);
  forms.Add(Form::OverFrm, [this](QWidget* parent) {
    OverForm window(engine, gameOver, host, BehindOverForm{[this] { if (window_) window_->Render(); },
                                                           [this] { if (window_) window_->repaint(); }},
                    parent);
    window.exec();
  });
  forms.Register<AboutForm>(Form::AboutForm, engine, host);
}

void App::SetCommands() {
  window_->SetCommand(MenuItem::NewGame, [this] { newGame.Run(); });
  window_->SetCommand(MenuItem::TopTen, [this] { topTen.Command(); });
  window_->SetCommand(MenuItem::Easy, [this] { options.ChooseDifficulty(1); });
  window_->SetCommand(MenuItem::Norm, [this] { options.ChooseDifficulty(2); });
  window_->SetCommand(MenuItem::Hard, [this] { options.ChooseDifficulty(3); });
  window_->SetCommand(MenuItem::Gravity, [this] { options.ToggleGravity(); });
  window_->SetCommand(MenuItem::ECheat, [this] { cheats.EnterCheatCode(); });
  window_->SetCommand(MenuItem::SCheat, [this] { cheats.EnterSuperCheatCode(); });
  window_->SetCommand(MenuItem::Save, [this] { saveLoad.SaveGame(); });
  window_->SetCommand(MenuItem::Load, [this] { saveLoad.LoadGame(); });
  // The order forms share nothing with the game, which goes on falling behind them.
  window_->SetCommand(MenuItem::PUSA, [this] { ShowOrderForm(order::Edition::USA, playerDir_, window_.get()); });
  window_->SetCommand(MenuItem::PUK, [this] { ShowOrderForm(order::Edition::UK, playerDir_, window_.get()); });
  window_->SetCommand(MenuItem::About, [this] { about.Command(); });
  ConnectHelp(*window_, *help_);
}

}  // namespace tavro
