#pragma once
// The New Game command and the theme choice that comes with it: the question
// while a game runs, the theme form, the reset to the default options and the
// set-up of level 1.

#include "engine/Engine.h"
#include "engine/Host.h"

namespace tavro {

class NewGame {
 public:
  NewGame(Engine& engine, Host& host) : engine_(engine), host_(host) {}

  // The menu command: asks while a game runs, opens the theme form, sets up level 1.
  void Run();

  // The theme form's click on theme 1 to 6, in three steps around the form's own
  // presentation: the main caption; the theme's sound and the 2.5 s pause while the
  // form shows the theme's picture; then level, theme and the main window's look.
  void ThemeCaption(int theme);
  void PresentTheme(int theme);
  void ThemeChosen(int theme);

 private:
  Engine& engine_;
  Host& host_;
};

}  // namespace tavro
