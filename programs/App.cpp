#include "programs/App.h"

#include "games/qt/AskNameForm.h"
#include "games/qt/LevelsForm.h"
#include "games/qt/TopTenForm.h"
#include "order/qt/OrderForm.h"
#include "shell/qt/OverForm.h"

namespace tavro {

App::App(const VolumeContent& volume, const std::filesystem::path& programDir, SoundSystem& sound, int startupWidth)
    : host(programDir, sound),
      engine(host, volume),
      newGame(engine, host),
      topTen(engine, host, programDir),
      gameOver(engine, host),
      options(engine),
      cheats(engine, host),
      saveLoad(engine, host),
      programDir_(programDir) {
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
  window_->SetCommand(MenuItem::Easy, [this] { options.ChooseDifficulty(1); });
  window_->SetCommand(MenuItem::Norm, [this] { options.ChooseDifficulty(2); });
  window_->SetCommand(MenuItem::Hard, [this] { options.ChooseDifficulty(3); });
  window_->SetCommand(MenuItem::Gravity, [this] { options.ToggleGravity(); });
  window_->SetCommand(MenuItem::ECheat, [this] { cheats.EnterCheatCode(); });
  window_->SetCommand(MenuItem::SCheat, [this] { cheats.EnterSuperCheatCode(); });
  window_->SetCommand(MenuItem::Save, [this] { saveLoad.SaveGame(); });
  window_->SetCommand(MenuItem::Load, [this] { saveLoad.LoadGame(); });
  // The order forms share nothing with the game, which goes on falling behind them.
  window_->SetCommand(MenuItem::PUSA, [this] { ShowOrderForm(order::Edition::USA, programDir_, window_.get()); });
  window_->SetCommand(MenuItem::PUK, [this] { ShowOrderForm(order::Edition::UK, programDir_, window_.get()); });
}

}  // namespace tavro
