#pragma once
// The real host: repaints the main window synchronously, waits on a monotonic
// clock, opens the message boxes and modal forms, loads pictures from the
// program's directory and passes sounds and music to the sound system.

#include <filesystem>
#include <functional>
#include <random>

#include <QImage>

#include "engine/Host.h"
#include "shell/SoundSystem.h"

class QWidget;

namespace tavro {

class Engine;
class MainForm;

class QtHost : public Host {
 public:
  QtHost(std::filesystem::path programDir, SoundSystem& sound);

  // The engine and the main window exist after the host (the engine loads its
  // tiles through it); both must outlive the host's use.
  void Attach(Engine& engine, MainForm& form);
  Engine& engine() { return *engine_; }
  MainForm* mainForm() { return form_; }
  const std::filesystem::path& ProgramDir() const { return programDir_; }
  SoundSystem& sound() { return sound_; }

  // A picture of the program's directory as Qt holds it; null when missing.
  QImage Picture(std::string_view file) const;
  // The window a dialog opens over: the open modal form, else the main window.
  QWidget* DialogParent() const;

  // A modal form that Refresh repaints while it is open (the top-ten form's
  // flashing runs inside the engine).
  void SetLiveForm(QWidget* form) { liveForm_ = form; }

  // For tests: timed waits go here instead of the clock, and random numbers come
  // from here instead of the generator.
  std::function<void(double)> waitHook;
  std::function<double()> randomHook;
  // Opens the forms this host does not know itself (the about box).
  std::function<void(Form)> otherForms;

  void Refresh() override;
  void Wait(double seconds) override;
  void DoEvents() override;
  void TimerSwitched(Timer which, bool on) override;
  void PlayCue(std::string_view file, CueMode mode) override;
  void MusicFileName(std::string_view file) override;
  void MusicCommand(std::string_view command) override;
  long MusicPosition() override;
  long MusicLength() override;
  void WriteSettings(int soundsOn, int musicOn) override;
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
  std::filesystem::path programDir_;
  SoundSystem& sound_;
  Engine* engine_ = nullptr;
  MainForm* form_ = nullptr;
  QWidget* liveForm_ = nullptr;
  std::mt19937_64 generator_;
};

}  // namespace tavro
