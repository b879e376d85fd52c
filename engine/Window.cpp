// The main window's first showing, minimising and restoring.

#include "engine/Engine.h"

namespace tavro {

void Engine::WindowFirstShown() { PlayIfSoundsOn(cue::kTitle, CueMode::Async); }

void Engine::WindowMinimised() {
  if (MusicOn == 1) host_.MusicCommand("Stop");
  if (GameInProgress == 1) SetTimer(Timer::Game, false);
  SetTimer(Timer::Points, false);
}

void Engine::WindowRestored() {
  if (GameInProgress != 1) return;
  host_.MusicCommand(MusicOn == 1 ? "Play" : "Stop");
  StartPlayTimers();
}

}  // namespace tavro
