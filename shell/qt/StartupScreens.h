#pragma once
// The start-up order's windows on the desktop: the start-up and intro windows,
// the one timer, the display, the settings file and the audio output, and the
// main window the program creates and shows when the order asks for it.

#include <filesystem>
#include <functional>
#include <memory>

#include <QPointer>
#include <QTimer>

#include "shell/StartupOrder.h"

class QWidget;

namespace tavro {

class FormServices;
class IntroForm;
class SoundSystem;
class StartupForm;
struct VolumeContent;

class StartupScreens : public StartupShell {
 public:
  // `mainWindow` creates the main window on its first call (its load step runs
  // then) and returns it.
  StartupScreens(const VolumeContent& volume, const FormServices& services, std::filesystem::path programDir,
                 SoundSystem& sound, std::function<QWidget*()> mainWindow);
  ~StartupScreens() override;

  // Where the timer's ticks and the intro's resizes go.
  void Attach(StartupOrder& order) { order_ = &order; }

  // Where game.dat is read from when not the program's directory (an installed
  // program reads the player's own copy).
  std::filesystem::path settingsDirectory;
  // Told what game.dat held when it was read.
  std::function<void(const Settings&)> settingsRead;

  // For tests: the display's bits per pixel instead of the screen's.
  std::function<int()> displayDepth;

  // The windows while they are open; nullptr before and after.
  StartupForm* Startup() const;
  IntroForm* Intro() const;

  long DisplayColours() override;
  int StartupOuterWidth() override;
  std::string ScreenSizeText() override;
  void MakeProgramDirectoryCurrent() override;
  void StartTimer(int milliseconds) override;
  void StopTimer() override;
  void SizeStartup(TwipsSize size) override;
  void StartupText(const std::string& lines) override;
  void ShowStartup() override;
  void CloseStartup() override;
  void OpenIntro() override;
  Settings ReadSettings() override;
  void CreateMainWindow() override;
  void SizeIntro(TwipsSize size) override;
  bool SoundDevicePresent() override;
  void IntroPicture(std::string_view file) override;
  void ShowIntro() override;
  void ShowMainWindow() override;
  void CloseIntro() override;

 private:
  const VolumeContent& volume_;
  const FormServices& services_;
  std::filesystem::path programDir_;
  SoundSystem& sound_;
  std::function<QWidget*()> mainWindow_;
  StartupOrder* order_ = nullptr;
  QTimer timer_;
  // Released when they close; the pointers clear themselves.
  QPointer<StartupForm> startup_;
  QPointer<IntroForm> intro_;
};

}  // namespace tavro
