#include "shell/ExitGame.h"

namespace tavro {

bool ExitGame::Confirm() {
  if (engine_.GameInProgress == 1) engine_.StopPlayTimers();
  if (host_.MessageBox(msg::kExitQuestion, msg::kExitTitle, Buttons::YesNo, Icon::Question) == Answer::Yes) {
    engine_.GameOverState = 2;
    engine_.MousePointer = Cursor::Default;
    return true;
  }
  if (engine_.GameInProgress == 1) engine_.StartPlayTimers();
  return false;
}

}  // namespace tavro
