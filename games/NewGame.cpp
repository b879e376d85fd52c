// New Game, the theme choice, the game-over screen's load step and the exit question.

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/MediaFiles.h"

namespace tavro {

void Engine::NewGame() {
  if (GameInProgress == 1) {
    StopPlayTimers();
    if (host_.MessageBox(msg::kNewGameQuestion, msg::kNewGameTitle, Buttons::YesNo, Icon::Question) == Answer::No) {
      StartPlayTimers();
      return;
    }
  }
  StopPlayTimers();
  MenuAt(MenuItem::TopTen).enabled = false;

  WordPoints = kWordPointsStart;
  Points = FormatGrouped(WordPoints);
  MusicFile.clear();
  if (volume_.newGameClearsMusicFileName) host_.MusicFileName(MusicFile);
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  LoadWordTable();

  GoButtonVisible = false;
  MenuAt(MenuItem::Save).enabled = false;
  MousePointer = Cursor::Hourglass;
  GameScreenVisible = false;
  StatPanVisible = false;
  Command3D1Visible = false;
  Command3D2Visible = false;

  host_.ShowForm(Form::Levels);

  GameInProgress = 0;
  Reset();
  Label3 = label::kScoreInitial;
  Label5 = Counter(label::kWordsPrefix, LevelWords[Level]);
  Label4 = Counter(label::kLevelPrefix, Level);

  // A new game always starts at CHALLENGING with gravity on.
  Difficulty = 2;
  MenuAt(MenuItem::Easy).checked = false;
  MenuAt(MenuItem::Norm).checked = true;
  MenuAt(MenuItem::Hard).checked = false;
  GravityOn = 1;
  MenuAt(MenuItem::Gravity).checked = true;

  SetUpLevel();
  host_.DoEvents();
  MousePointer = Cursor::Default;
}

void Engine::ThemeCaption(int theme) {
  // The clicked theme's own name: the hover line may not have caught up with a
  // click that came without a mouse move.
  Caption = std::string(label::kThemeCaptionPrefix) + UpperCase(volume_.Theme(theme).name);
  host_.Refresh();
}

void Engine::PresentTheme(int theme) {
  if (SoundsOn != 0) host_.PlayCue(volume_.Theme(theme).sound, CueMode::Sync);
  host_.Wait(kThemePresentationWait);
}

void Engine::ThemeChosen(int theme) {
  Level = 1;
  Theme = static_cast<std::int16_t>(theme);
  MousePointer = Cursor::Hourglass;
  if (SoundsOn == 1) host_.PlayCue(cue::kLevel, CueMode::Async);
  MenuAt(MenuItem::TopTen).enabled = true;
  Background = files::kGameBackground;
  host_.Refresh();
}

void Engine::OverFrmLoad() {
  Command3D1Visible = false;
  Command3D2Visible = false;
  host_.MusicCommand("STOP");
  host_.MusicCommand("CLOSE");
}

bool Engine::ConfirmExit() {
  if (GameInProgress == 1) StopPlayTimers();
  if (host_.MessageBox(msg::kExitQuestion, msg::kExitTitle, Buttons::YesNo, Icon::Question) == Answer::Yes) {
    GameOverState = 2;
    MousePointer = Cursor::Default;
    return true;
  }
  if (GameInProgress == 1) StartPlayTimers();
  return false;
}

}  // namespace tavro
