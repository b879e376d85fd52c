#pragma once
// The real host: repaints the main window synchronously, waits on a monotonic
// clock, opens the message boxes and modal forms, loads pictures from the
// program's directory and passes sounds and music to the sound system.

#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include <QImage>

#include "audio/SoundSystem.h"
#include "engine/Host.h"
#include "shell/Settings.h"
#include "shell/qt/TimedWait.h"
#include "uikit/FormRegistry.h"
#include "uikit/FormServices.h"

class QWidget;

namespace tavro {

class Engine;
class MainForm;

class QtHost : public Host, public FormServices {
 public:
  QtHost(std::filesystem::path programDir, SoundSystem& sound);

  // The engine and the main window exist after the host (the engine loads its
  // tiles through it); both must outlive the host's use.
  void Attach(Engine& engine, MainForm& form);
  Engine& engine() { return *engine_; }
  MainForm* mainForm() { return form_; }
  const std::filesystem::path& ProgramDir() const { return programDir_; }
  // Where the player's own files are written (game.dat, ...); the program's
  // directory unless set.
  void SetPlayerDirectory(std::filesystem::path directory) { playerDir_ = std::move(directory); }
  const std::filesystem::path& PlayerDirectory() const { return playerDir_.empty() ? programDir_ : playerDir_; }
  SoundSystem& sound() { return sound_; }
  // The flags as read from game.dat at start-up: a later toggle writes only the
  // flag it changed, keeping what another copy of the game wrote meanwhile.
  void SettingsRead(const Settings& settings) { settingsKnown_ = settings; }

  // The modal forms the engine opens, registered by the program.
  FormRegistry& Forms() { return forms_; }

  QImage Picture(std::string_view file) const override;
  QWidget* DialogParent() const override;

  // For tests: timed waits go here instead of the clock, and random numbers come
  // from here instead of the generator.
  std::function<void(double)> waitHook;
  std::function<double()> randomHook;

  // True inside a timed wait, when only the window system's needs are served.
  bool Waiting() const { return wait_.Waiting(); }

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
  std::filesystem::path programDir_;
  std::filesystem::path playerDir_;
  SoundSystem& sound_;
  Engine* engine_ = nullptr;
  MainForm* form_ = nullptr;
  FormRegistry forms_;
  std::mt19937_64 generator_;
  TimedWait wait_;
  std::optional<Settings> settingsKnown_;
};

}  // namespace tavro
