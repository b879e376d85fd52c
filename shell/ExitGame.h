#pragma once
// The exit question of the Exit command and of the main window's close box.

#include "engine/Engine.h"
#include "engine/Host.h"

namespace tavro {

class ExitGame {
 public:
  ExitGame(Engine& engine, Host& host) : engine_(engine), host_(host) {}

  // True when the player confirmed and the program ends.
  bool Confirm();

 private:
  Engine& engine_;
  Host& host_;
};

}  // namespace tavro
