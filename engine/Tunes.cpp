// Which tune plays next. Two steps move through the tunes: the automatic one at
// GO, at each level set-up and when a piece has ended, and the radio's, taken by
// the radio button, R and F3.

#include "engine/Engine.h"
#include "engine/MediaFiles.h"

namespace tavro {

void Engine::AutomaticTuneStep(int levelOneTrack) {
  MusicTrack += 1;
  if (MusicTrack > music::kAutoTrackWrap) MusicTrack = 0;
  if (MusicTrack == 0) {
    MusicTrack = static_cast<std::int16_t>(RandomDraw(music::kRandomTrackRange));
    if (Level == 1) MusicTrack = static_cast<std::int16_t>(levelOneTrack);
  }
  MusicFile = files::TrackFile(MusicTrack);
}

void Engine::OpenAutomaticTune(int levelOneTrack) {
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  AutomaticTuneStep(levelOneTrack);
  host_.MusicFileName(MusicFile);
  host_.MusicCommand("Open");
  host_.MusicCommand("Play");
}

void Engine::NextTuneWhenPieceEnded() {
  if (host_.MusicPosition() != host_.MusicLength() || GoButtonVisible || MusicOn == 0) return;
  MousePointer = Cursor::Hourglass;
  OpenAutomaticTune(1);
  MousePointer = Cursor::Default;
}

void Engine::RadioTuneStep() {
  MusicTrack += 1;
  if (MusicTrack > music::kRadioTrackWrap) MusicTrack = 1;
  MusicFile = files::TrackFile(MusicTrack);
}

void Engine::OpenRadioTune() {
  if (SoundsOn != 0) host_.PlayCue(cue::kRadio, CueMode::Async);
  RadioTuneStep();
  host_.MusicFileName(MusicFile);
  for (auto command : {"STOP", "CLOSE", "OPEN", "PLAY"}) host_.MusicCommand(command);
}

void Engine::RadioButtonClick() {
  // The R key's step, but only while the music is on.
  if (MusicOn == 1) OpenRadioTune();
}

}  // namespace tavro
