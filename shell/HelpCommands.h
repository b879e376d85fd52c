#pragma once
// The two Help menu commands and the F1 key: which help file is current, and
// opening it at its contents page in a window of its own while play goes on.

#include <string>
#include <string_view>

#include "engine/MediaFiles.h"

namespace tavro {

class Engine;

namespace help {
// How to Play, the game's own help, the same name in both volumes.
inline constexpr std::string_view kHowToPlay = files::kHelp;
// How to Use Help, the guide to the help window.
inline constexpr std::string_view kUsingHelp = "Winhelp.hlp";
}  // namespace help

// The help windows as the commands see them; the Qt shell shows the real ones.
class HelpWindows {
 public:
  virtual ~HelpWindows() = default;
  virtual void BringMainWindowToFront() = 0;
  // Opens (or brings back) the help file of the program's directory at its
  // contents page. A missing file is not reported here; the window says so.
  virtual void OpenAtContents(std::string_view file) = 0;
};

class HelpCommands {
 public:
  // How to Play is current from the start.
  HelpCommands(Engine& engine, HelpWindows& windows);

  const std::string& CurrentFile() const { return currentFile_; }

  // Menu_HowToPLay and Menu_UsingHelp: make the file current and open it, with
  // the play timers held while the window opens.
  void HowToPlay();
  void UsingHelp();
  // F1 on the main window: the current file, whichever menu chose it last.
  void HelpKey();

 private:
  void Choose(std::string_view file);

  Engine& engine_;
  HelpWindows& windows_;
  std::string currentFile_{help::kHowToPlay};
};

}  // namespace tavro
