// Setting up a level, and the end of a theme after its tenth level.

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/MediaFiles.h"

namespace tavro {

namespace {

// A picture shown in the field: the field's grey with the picture over it from the
// top-left corner, so a missing or small picture leaves grey where it has no pixels.
Image FieldPicture(const Image& picture) {
  Image field(kFieldWidth, kFieldHeight, kFieldGrey);
  field.CopyFrom(picture, 0, 0, picture.Width(), picture.Height(), 0, 0);
  return field;
}

}  // namespace

void Engine::LoadLevelBackground() {
  const Image picture = host_.LoadPicture(files::LevelBackground(kPictureGroup.at(Level - 1), Theme));
  GameScreen = FieldPicture(picture);
  Picture1 = GameScreen;
}

void Engine::SetUpLevel() {
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  GameHalted = 1;
  KeyPreview = false;
  MousePointer = Cursor::Hourglass;
  if (Level == kLevelCount + 1) {
    ThemeCompletion();
    return;
  }
  if (GameInProgress == 1) PlayIfSoundsOn(cue::kLevel2, CueMode::Async);
  Label4 = Counter(label::kLevelPrefix, Level);
  GameScreenVisible = false;
  StatPanVisible = false;
  Command3D1Visible = false;
  Command3D2Visible = false;
  MainBox[0].visible = false;
  MainBox[1].visible = false;
  StopPlayTimers();
  LevelWords[0] = 0;
  WordPoints = kWordPointsStart;
  Points = label::kPointsInitial;
  SetActiveWord();
  GameTimer.interval = kFallIntervalMs.at(Level - 1);
  host_.Reseed();
  LoadLevelBackground();
  if (SuperCheat == 1) {
    if (SoundsOn != 0) host_.PlayCue(cue::kPellimarCapital, CueMode::Async);
    Score *= 2;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", Score);
    host_.MessageBox(std::string(msg::kSuperCheatActive) + "\r\r" + std::string(msg::kSuperCheatScore) + digits,
                     volume_.caption, Buttons::Ok, Icon::None);
    ShowScore();
  }
  AutomaticTuneStep(0);
  host_.MusicFileName(MusicFile);
  LoadWordTable();
  Label5 = Counter(label::kWordsPrefix, LevelWords[Level]);
  GameScreenVisible = true;
  StatPanVisible = true;
  MousePointer = Cursor::Default;
  GoButtonVisible = true;
  KeyPreview = true;
  MenuAt(MenuItem::Save).enabled = true;
  SetTimer(Timer::Points, false);
  host_.DoEvents();
}

void Engine::ThemeCompletion() {
  MainBox[0].visible = false;
  MainBox[1].visible = false;
  GameScreen = FieldPicture(host_.LoadPicture(files::kThemeCompleted));
  host_.Refresh();
  PlayIfSoundsOn(cue::kLevel2Capital, CueMode::Sync);
  host_.Wait(kThemeCompletionWait);
  MousePointer = Cursor::Hourglass;
  GameOverState = 1;
  Level = kThemeCompletedLevel;
  const std::string code(kRewardCodes.at(Theme - 1));
  PlayIfSoundsOn(cue::kPellimar, CueMode::Async);
  if (CheatUsed == 1)
    host_.MessageBox(msg::kRewardRefused, volume_.caption, Buttons::Ok, Icon::None);
  else
    host_.MessageBox(std::string(msg::kThemeReward) + "\r\r" + std::string(msg::kRewardLabel) + code,
                     volume_.caption, Buttons::Ok, Icon::None);
  host_.ShowForm(Form::TopTen);
  MousePointer = Cursor::Default;
}

}  // namespace tavro
