// Which tune plays next. Two steps move through the tunes: the automatic one at
// GO, at each level set-up and when a piece has ended, and the radio's, taken by
// the radio button, R and F3.

#include "engine/Engine.h"
#include "engine/MediaFiles.h"

namespace tavro {

void Engine::AutomaticTuneStep(int levelOneTrack) {
  music_.MusicTrack += 1;
  if (music_.MusicTrack > music::kAutoTrackWrap) music_.MusicTrack = 0;
  if (music_.MusicTrack == 0) {
    music_.MusicTrack = static_cast<std::int16_t>(RandomDraw(music::kRandomTrackRange));
    if (session_.Level == 1) music_.MusicTrack = static_cast<std::int16_t>(levelOneTrack);
  }
  music_.MusicFile = files::TrackFile(music_.MusicTrack);
}

void Engine::OpenAutomaticTune(int levelOneTrack) {
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  AutomaticTuneStep(levelOneTrack);
  host_.MusicFileName(music_.MusicFile);
  host_.MusicCommand("Open");
  host_.MusicCommand("Play");
}

void Engine::NextTuneWhenPieceEnded() {
  if (host_.MusicPosition() != host_.MusicLength() || model_.GoButtonVisible || session_.MusicOn == 0) return;
  model_.MousePointer = Cursor::Hourglass;
  OpenAutomaticTune(1);
  model_.MousePointer = Cursor::Default;
}

void Engine::RadioTuneStep() {
  music_.MusicTrack += 1;
  if (music_.MusicTrack > music::kRadioTrackWrap) music_.MusicTrack = 1;
  music_.MusicFile = files::TrackFile(music_.MusicTrack);
}

void Engine::OpenRadioTune() {
  if (session_.SoundsOn != 0) host_.PlayCue(cue::kRadio, CueMode::Async);
  RadioTuneStep();
  host_.MusicFileName(music_.MusicFile);
  for (auto command : {"STOP", "CLOSE", "OPEN", "PLAY"}) host_.MusicCommand(command);
}

void Engine::RadioButtonClick() {
  // The R key's step, but only while the music is on.
  if (session_.MusicOn == 1) OpenRadioTune();
}

}  // namespace tavro
