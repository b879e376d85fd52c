#include "games/NewGame.h"

#include "engine/Format.h"
#include "engine/MediaFiles.h"

namespace tavro {

void NewGame::Run() {
  if (engine_.GameInProgress == 1) {
    engine_.StopPlayTimers();
    if (host_.MessageBox(msg::kNewGameQuestion, msg::kNewGameTitle, Buttons::YesNo, Icon::Question) == Answer::No) {
      engine_.StartPlayTimers();
      return;
    }
  }
  engine_.StopPlayTimers();
  engine_.MenuAt(MenuItem::TopTen).enabled = false;

  engine_.WordPoints = kWordPointsStart;
  engine_.Points = FormatGrouped(engine_.WordPoints);
  engine_.MusicFile.clear();
  if (engine_.volume().newGameClearsMusicFileName) host_.MusicFileName(engine_.MusicFile);
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  engine_.LoadWordTable();

  engine_.GoButtonVisible = false;
  engine_.MenuAt(MenuItem::Save).enabled = false;
  engine_.MousePointer = Cursor::Hourglass;
  engine_.GameScreenVisible = false;
  engine_.StatPanVisible = false;
  engine_.Command3D1Visible = false;
  engine_.Command3D2Visible = false;

  host_.ShowForm(Form::Levels);

  engine_.GameInProgress = 0;
  engine_.Reset();
  engine_.Label3 = label::kScoreInitial;
  engine_.Label5 = Counter(label::kWordsPrefix, engine_.LevelWords[engine_.Level]);
  engine_.Label4 = Counter(label::kLevelPrefix, engine_.Level);

  // A new game always starts at CHALLENGING with gravity on.
  engine_.Difficulty = 2;
  engine_.MenuAt(MenuItem::Easy).checked = false;
  engine_.MenuAt(MenuItem::Norm).checked = true;
  engine_.MenuAt(MenuItem::Hard).checked = false;
  engine_.GravityOn = 1;
  engine_.MenuAt(MenuItem::Gravity).checked = true;

  engine_.SetUpLevel();
  host_.DoEvents();
  engine_.MousePointer = Cursor::Default;
}

void NewGame::ThemeCaption(int theme) {
  // The clicked theme's own name: the hover line may not have caught up with a
  // click that came without a mouse move.
  engine_.Caption = std::string(label::kThemeCaptionPrefix) + UpperCase(engine_.volume().Theme(theme).name);
  host_.Refresh();
}

void NewGame::PresentTheme(int theme) {
  if (engine_.SoundsOn != 0) host_.PlayCue(engine_.volume().Theme(theme).sound, CueMode::Sync);
  host_.Wait(kThemePresentationWait);
}

void NewGame::ThemeChosen(int theme) {
  engine_.Level = 1;
  engine_.Theme = static_cast<std::int16_t>(theme);
  engine_.MousePointer = Cursor::Hourglass;
  if (engine_.SoundsOn == 1) host_.PlayCue(cue::kLevel, CueMode::Async);
  engine_.MenuAt(MenuItem::TopTen).enabled = true;
  engine_.Background = files::kGameBackground;
  host_.Refresh();
}

}  // namespace tavro
