#include "games/GameOverScreen.h"

namespace tavro {

void GameOverScreen::Load() {
  engine_.Command3D1Visible = false;
  engine_.Command3D2Visible = false;
  host_.MusicCommand("STOP");
  host_.MusicCommand("CLOSE");
}

}  // namespace tavro
