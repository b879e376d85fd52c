/*
 * Starts a new game, asking first if one is in progress: play halts during the question and
 * resumes on No. The levels form runs between preparing and beginning the game, and the theme
 * steps pass to the engine.
 */
#include "games/NewGame.h"

#include "engine/Texts.h"

namespace tavro {

void NewGame::Run() {
  if (engine_.session().GameInProgress == 1) {
    engine_.Halt();
    if (host_.MessageBox(msg::kNewGameQuestion, msg::kNewGameTitle, Buttons::YesNo, Icon::Question) == Answer::No) {
      engine_.Resume();
      return;
    }
  }
  if (!engine_.PrepareNewGame()) return;
  host_.ShowForm(Form::Levels);
  engine_.BeginNewGame();
}

void NewGame::ThemeCaption(int theme) { engine_.ShowThemeCaption(theme); }

void NewGame::PresentTheme(int theme) {
  if (engine_.session().SoundsOn != 0) host_.PlayCue(engine_.volume().Theme(theme).sound, CueMode::Sync);
  host_.Wait(kThemePresentationWait);
}

void NewGame::ThemeChosen(int theme) { engine_.ChooseTheme(theme); }

}  // namespace tavro
