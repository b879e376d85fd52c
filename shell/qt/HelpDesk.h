#pragma once
// The help windows of the program: one window per help file, created the first
// time it is asked for and kept until the program ends, so a second F1 brings
// back the same window. The help engine's records live in a private folder,
// made when help is first opened and removed however the program ends.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <QPointer>
#include <QTemporaryDir>

#include "shell/HelpCommands.h"

class QWidget;

namespace tavro {

class HelpViewer;
class MainForm;

class HelpDesk : public HelpWindows {
 public:
  HelpDesk(std::filesystem::path programDir, QWidget* mainWindow);
  ~HelpDesk() override;

  // The help engine's folder; empty until help has been opened.
  QString RecordsFolder() const;

  void BringMainWindowToFront() override;
  void OpenAtContents(std::string_view file) override;

  // The window of a help file once it has been opened; nullptr before.
  HelpViewer* Viewer(std::string_view file) const;

 private:
  std::filesystem::path programDir_;
  QPointer<QWidget> mainWindow_;
  std::unique_ptr<QTemporaryDir> records_;
  std::map<std::string, std::unique_ptr<HelpViewer>, std::less<>> viewers_;
};

// How to Play and How to Use Help on the main window's menu, and F1 on the main
// window (which the game's own key handling passes on untouched).
void ConnectHelp(MainForm& form, HelpCommands& help);

}  // namespace tavro
