#include "shell/HelpCommands.h"

#include "engine/Engine.h"

namespace tavro {

HelpCommands::HelpCommands(Engine& engine, HelpWindows& windows) : engine_(engine), windows_(windows) {}

void HelpCommands::HowToPlay() { Choose(help::kHowToPlay); }
void HelpCommands::UsingHelp() { Choose(help::kUsingHelp); }

void HelpCommands::HelpKey() { windows_.OpenAtContents(currentFile_); }

void HelpCommands::Choose(std::string_view file) {
  engine_.Halt();
  currentFile_ = file;
  // The menu reaches the viewer the way a player does: the main window in front, then F1.
  windows_.BringMainWindowToFront();
  HelpKey();
  engine_.Resume();
}

}  // namespace tavro
