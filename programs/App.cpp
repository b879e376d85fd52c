#include "programs/App.h"

#include "games/qt/AskNameForm.h"
#include "games/qt/LevelsForm.h"
#include "games/qt/TopTenForm.h"
#include "shell/qt/OverForm.h"

namespace tavro {

App::App(const VolumeContent& volume, const std::filesystem::path& programDir, SoundSystem& sound, int startupWidth)
    : host(programDir, sound),
      engine(host, volume),
      newGame(engine, host),
      topTen(engine, host, programDir),
      gameOver(engine, host) {
  // The main window's load lays itself out by the start-up width.
  engine.StartupWidth = startupWidth;
  window_ = std::make_unique<MainForm>(engine, host);
  host.Attach(engine, *window_);
  RegisterForms();
  SetCommands();
}

void App::RegisterForms() {
  FormRegistry& forms = host.Forms();
  forms.Register<LevelsForm>(Form::Levels, engine, newGame, host);
  forms.Register<TopTenForm>(Form::TopTen, engine, topTen, host);
  forms.Register<AskNameForm>(Form::AskName, topTen);
  forms.Register<OverForm>(Form::OverFrm, engine, gameOver, host);
}

void App::SetCommands() {
  window_->SetCommand(MenuItem::NewGame, [this] { newGame.Run(); });
  window_->SetCommand(MenuItem::TopTen, [this] { topTen.Command(); });
}

}  // namespace tavro
