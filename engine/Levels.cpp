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
  // CopyFrom clips, so a picture larger than the field is cut at the right and bottom, and an
  // empty (missing) picture copies nothing.
  Image field(kFieldWidth, kFieldHeight, kFieldGrey);
  field.CopyFrom(picture, 0, 0, picture.Width(), picture.Height(), 0, 0);
  return field;
}

}  // namespace

void Engine::LoadLevelBackground() {
  // kPictureGroup.at throws when Level is outside the table.
  const Image picture = host_.LoadPicture(files::LevelBackground(kPictureGroup.at(session_.Level - 1), session_.Theme));
  model_.GameScreen = FieldPicture(picture);
  // The same background goes to Picture1 as the copy erased cells are restored from.
  model_.Picture1 = model_.GameScreen;
}

// When Level has passed the last level, ThemeCompletion runs instead and the rest is skipped.
// Otherwise the field is hidden, the level's state is reset, the background, music and word table
// are loaded, and the field returns with GO showing and keys on.
void Engine::SetUpLevel() {
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  // NextPair::Supply drops a pair drawn ahead while GameHalted is 1, so the first pair after GO is
  // drawn fresh.
  session_.GameHalted = 1;
  model_.KeyPreview = false;
  model_.MousePointer = Cursor::Hourglass;
  if (session_.Level == kLevelCount + 1) {
    ThemeCompletion();
    return;
  }
  if (session_.GameInProgress == 1) PlayIfSoundsOn(cue::kLevel2, CueMode::Async);
  model_.Label4 = Counter(label::kLevelPrefix, session_.Level);
  model_.GameScreenVisible = false;
  model_.StatPanVisible = false;
  model_.Command3D1Visible = false;
  model_.Command3D2Visible = false;
  model_.MainBox[0].visible = false;
  model_.MainBox[1].visible = false;
  StopPlayTimers();
  words_.LevelWords[0] = 0;
  session_.WordPoints = kWordPointsStart;
  model_.Points = label::kPointsInitial;
  SetActiveWord();
  // The fall interval in milliseconds comes from a per-level table; .at throws past its end.
  model_.GameTimer.interval = kFallIntervalMs.at(session_.Level - 1);
  host_.Reseed();
  LoadLevelBackground();
  if (session_.SuperCheat == 1) {
    if (session_.SoundsOn != 0) host_.PlayCue(cue::kPellimarCapital, CueMode::Async);
    // Doubled again at every level set-up while SuperCheat stays 1. The "%.0f" form prints the
    // score with no decimals, e.g. 1234 as "1234".
    session_.Score *= 2;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", session_.Score);
    host_.MessageBox(std::string(msg::kSuperCheatActive) + "\r\r" + std::string(msg::kSuperCheatScore) + digits,
                     volume_.caption, Buttons::Ok, Icon::None);
    ShowScore();
  }
  AutomaticTuneStep(0);
  host_.MusicFileName(music_.MusicFile);
  LoadWordTable();
  // Read after LoadWordTable, so the count comes from the table just loaded.
  model_.Label5 = Counter(label::kWordsPrefix, words_.LevelWords[session_.Level]);
  model_.GameScreenVisible = true;
  model_.StatPanVisible = true;
  model_.MousePointer = Cursor::Default;
  model_.GoButtonVisible = true;
  model_.KeyPreview = true;
  model_.MenuAt(MenuItem::Save).enabled = true;
  SetTimer(Timer::Points, false);
  host_.DoEvents();
}

void Engine::ThemeCompletion() {
  model_.MainBox[0].visible = false;
  model_.MainBox[1].visible = false;
  model_.GameScreen = FieldPicture(host_.LoadPicture(files::kThemeCompleted));
  // Refresh comes before the synchronous cue, so the completion picture shows while it plays.
  host_.Refresh();
  PlayIfSoundsOn(cue::kLevel2Capital, CueMode::Sync);
  host_.Wait(kThemeCompletionWait);
  model_.MousePointer = Cursor::Hourglass;
  session_.GameOverState = 1;
  session_.Level = kThemeCompletedLevel;
  // kRewardCodes.at throws when Theme is outside the table.
  const std::string code(kRewardCodes.at(session_.Theme - 1));
  PlayIfSoundsOn(cue::kPellimar, CueMode::Async);
  // A game that used a cheat gets the refusal text instead of the code.
  if (session_.CheatUsed == 1)
    host_.MessageBox(msg::kRewardRefused, volume_.caption, Buttons::Ok, Icon::None);
  else
    host_.MessageBox(std::string(msg::kThemeReward) + "\r\r" + std::string(msg::kRewardLabel) + code,
                     volume_.caption, Buttons::Ok, Icon::None);
  host_.ShowForm(Form::TopTen);
  model_.MousePointer = Cursor::Default;
}

}  // namespace tavro
