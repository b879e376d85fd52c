// The main window's first showing, minimising and restoring.

#include "engine/Engine.h"

namespace tavro {

// The points timer stops even when no game is in progress.
void Engine::WindowFirstShown() { PlayIfSoundsOn(cue::kTitle, CueMode::Async); }

void Engine::WindowMinimised() {
  if (session_.MusicOn == 1) host_.MusicCommand("Stop");
  if (session_.GameInProgress == 1) SetTimer(Timer::Game, false);
  SetTimer(Timer::Points, false);
}

void Engine::WindowRestored() {
  // Without a game nothing restarts; otherwise the music follows its flag before the play timers
  // resume.
  if (session_.GameInProgress != 1) return;
  host_.MusicCommand(session_.MusicOn == 1 ? "Play" : "Stop");
  StartPlayTimers();
}

}  // namespace tavro
