#include "games/Options.h"

#include <array>

namespace tavro {

namespace {

// The menu item of each difficulty, 1 to 3.
constexpr std::array<MenuItem, 3> kDifficultyItems = {MenuItem::Easy, MenuItem::Norm, MenuItem::Hard};

}  // namespace

void Options::ChooseDifficulty(int difficulty) {
  engine_.Difficulty = static_cast<std::int16_t>(difficulty);
  ShowTicks();
}

void Options::ToggleGravity() {
  if (engine_.GravityOn == 0)
    engine_.GravityOn = 1;
  else if (engine_.GravityOn == 1)
    engine_.GravityOn = 0;
  else
    return;
  ShowTicks();
}

void Options::ShowTicks() {
  for (std::size_t i = 0; i < kDifficultyItems.size(); ++i)
    engine_.MenuAt(kDifficultyItems[i]).checked = engine_.Difficulty == static_cast<int>(i) + 1;
  engine_.MenuAt(MenuItem::Gravity).checked = engine_.GravityOn == 1;
}

}  // namespace tavro
