#pragma once
// The host's window side, made together with the main window: repaints, timer
// changes, message and input boxes, file dialogs and the modal forms go to the
// main window; pictures, random numbers, sounds and timed waits to the QtHost.

#include <string>
#include <string_view>

#include "engine/Host.h"
#include "uikit/FormRegistry.h"
#include "uikit/FormServices.h"

namespace tavro {

class MainForm;
class QtHost;

class WindowHost : public Host, public FormServices {
 public:
  // The engine that the window shows is built between this host and the window,
  // so the window may still be under construction here: nothing of it is used
  // before the engine first asks for the window.
  WindowHost(QtHost& host, MainForm& window) : host_(host), window_(window) {}

  // The modal forms the engine opens, registered by the program.
  FormRegistry& Forms() { return forms_; }

  QImage Picture(std::string_view file) const override;
  QWidget* DialogParent() const override;
  void RenderMainWindow() const override;
  void RepaintMainWindow() const override;

  void Refresh() override;
  void Wait(double seconds) override;
  void DoEvents() override;
  void TimerSwitched(Timer which, bool on) override;
  void PlayCue(std::string_view file, CueMode mode) override;
  void MusicFileName(std::string_view file) override;
  void MusicCommand(std::string_view command) override;
  long MusicPosition() override;
  long MusicLength() override;
  bool WriteSettings(int soundsOn, int musicOn) override;
  Answer MessageBox(std::string_view text, std::string_view title, Buttons buttons, Icon icon) override;
  std::string InputBox(std::string_view prompt, std::string_view title, std::string_view initial) override;
  std::string FileDialog(FileDialogMode mode, std::string_view title, std::string_view filters,
                         int filterIndex) override;
  void ShowForm(Form form) override;
  void MinimiseMainWindow() override;
  Image LoadPicture(std::string_view file) override;
  double Random() override;
  void Reseed() override;

 private:
  QtHost& host_;
  MainForm& window_;
  FormRegistry forms_;
};

}  // namespace tavro
