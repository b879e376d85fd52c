#pragma once
// The next-pair preview. While it is on, each spawn also draws the pair after the
// falling one, by the same rules and with the same random numbers a spawn uses,
// so the player sees it coming. The pair keeps the letters it was drawn with even
// when the active word changes before it falls. While it is off it draws nothing
// ahead, and the game's random draws are exactly its own.

#include <optional>

#include "engine/Engine.h"

namespace tavro {

class NextPair {
 public:
  // Becomes the engine's pair supply for as long as it lives.
  explicit NextPair(Engine& engine);
  ~NextPair();
  NextPair(const NextPair&) = delete;
  NextPair& operator=(const NextPair&) = delete;

  bool On() const { return on_; }
  // Takes effect from the next spawn: switched off, a pair already drawn ahead
  // still comes next (it has been shown), but none is drawn after it.
  void SetOn(bool on) { on_ = on; }

  // The pair the next spawn places, drawn ahead. Nothing while none is drawn, and
  // nothing while GO shows: the first pair of a level is always drawn fresh.
  const PairDraw* Shown() const;

 private:
  PairDraw Supply();

  Engine& engine_;
  bool on_ = false;
  std::optional<PairDraw> next_;
};

}  // namespace tavro
