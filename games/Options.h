#pragma once
// The Difficulty menu: the three difficulties and gravity. Both may change at
// any time, also during play; spawning reads the difficulty at the next pair and
// the gravity collapse reads gravity at its next run.

#include "engine/Engine.h"

namespace tavro {

class Options {
 public:
  explicit Options(Engine& engine) : engine_(engine) {}

  // RELAXING 1, CHALLENGING 2, I'M A WORD PROCESSOR 3: ticked alone (the
  // engine keeps the tick marks with the values).
  void ChooseDifficulty(int difficulty);
  // Switches 0 to 1 and 1 to 0; any other value (only an altered saved game has
  // one) stays as it is.
  void ToggleGravity();

 private:
  Engine& engine_;
};

}  // namespace tavro
