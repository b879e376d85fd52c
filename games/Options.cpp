#include "games/Options.h"

namespace tavro {

void Options::ChooseDifficulty(int difficulty) { engine_.SetDifficulty(difficulty); }

void Options::ToggleGravity() {
  // Another value, from a saved game, stays as it is.
  if (engine_.session().GravityOn == 0)
    engine_.SetGravity(1);
  else if (engine_.session().GravityOn == 1)
    engine_.SetGravity(0);
}

}  // namespace tavro
