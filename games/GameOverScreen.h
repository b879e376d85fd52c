#pragma once
// The game-over screen's load step: the play buttons hidden, the music stopped.

#include "engine/Engine.h"
#include "engine/Host.h"

namespace tavro {

class GameOverScreen {
 public:
  GameOverScreen(Engine& engine, Host& host) : engine_(engine), host_(host) {}

  void Load();

 private:
  Engine& engine_;
  Host& host_;
};

}  // namespace tavro
