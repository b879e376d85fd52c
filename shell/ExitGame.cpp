#include "shell/ExitGame.h"

namespace tavro {

bool ExitGame::Confirm() {
  if (engine_.GameInProgress == 1) engine_.StopPlayTimers();
  if (host_.MessageBox(msg::kExitQuestion, msg::kExitTitle, Buttons::YesNo, Icon::Question) == Answer::Yes) {
    Leave();
    return true;
  }
  if (engine_.GameInProgress == 1) engine_.StartPlayTimers();
  return false;
}

void ExitGame::Leave() {
  engine_.GameOverState = 2;
  engine_.MousePointer = Cursor::Default;
}

}  // namespace tavro
