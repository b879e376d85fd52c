/*
 * Hides the play buttons and sends the music Stop, then Close.
 */
#include "games/GameOverScreen.h"

namespace tavro {

void GameOverScreen::Load() {
  engine_.ShowPlayButtons(false);
  host_.MusicCommand("STOP");
  host_.MusicCommand("CLOSE");
}

}  // namespace tavro
