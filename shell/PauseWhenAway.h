#pragma once
// The game pauses while the player is away in another program (or the screen
// is locked) the way it pauses when minimised: the play timers stop and the
// music with them, and both go on when the player comes back. Only a level in
// play pauses: with GO showing, or a form of the game's own holding the timers,
// there is nothing to stop and nothing is restarted on return.

#include "engine/Engine.h"

namespace tavro {

class PauseWhenAway {
 public:
  explicit PauseWhenAway(Engine& engine) : engine_(engine) {}

  // The program is no longer the active one; `minimised` when its main window is.
  void Away(bool minimised);
  // The program is the active one again.
  void Back();
  // The main window was minimised: its restoring resumes the game, not Back.
  void Minimised() { paused_ = false; }

  bool Paused() const { return paused_; }

 private:
  Engine& engine_;
  bool paused_ = false;
};

}  // namespace tavro
