#include "engine/NextPair.h"

namespace tavro {

NextPair::NextPair(Engine& engine) : engine_(engine) {
  engine_.pairSupply = [this] { return Supply(); };
}

NextPair::~NextPair() { engine_.pairSupply = nullptr; }

const PairDraw* NextPair::Shown() const {
  if (!next_ || engine_.model().GoButtonVisible || engine_.session().GameInProgress == 0) return nullptr;
  return &*next_;
}

PairDraw NextPair::Supply() {
  // GO spawns the first pair of a level. A pair drawn ahead at the end of the last
  // level, or of a game given up, was never shown for this one.
  if (engine_.session().GameHalted == 1) next_.reset();
  const PairDraw pair = next_ ? *next_ : engine_.DrawPair();
  next_.reset();
  if (on_) next_ = engine_.DrawPair();
  return pair;
}

}  // namespace tavro
