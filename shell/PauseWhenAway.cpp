/*
 * Pauses through the engine's minimise path only when a running level has a play timer on, and
 * resumes it once on return.
 */
#include "shell/PauseWhenAway.h"

namespace tavro {

void PauseWhenAway::Away(bool minimised) {
  if (paused_ || minimised || engine_.session().GameInProgress != 1) return;
  if (!engine_.model().GameTimer.enabled && !engine_.model().Tmr_Points.enabled) return;
  paused_ = true;
  engine_.WindowMinimised();
}

void PauseWhenAway::Back() {
  if (!paused_) return;
  paused_ = false;
  engine_.WindowRestored();
}

}  // namespace tavro
