/*
 * Halts the engine while the Yes/No exit question is up; Yes begins closing the engine, any other
 * answer resumes play.
 */
#include "shell/ExitGame.h"

namespace tavro {

bool ExitGame::Confirm() {
  engine_.Halt();
  if (host_.MessageBox(msg::kExitQuestion, msg::kExitTitle, Buttons::YesNo, Icon::Question) == Answer::Yes) {
    Leave();
    return true;
  }
  engine_.Resume();
  return false;
}

void ExitGame::Leave() {
  engine_.BeginClosing();
}

}  // namespace tavro
