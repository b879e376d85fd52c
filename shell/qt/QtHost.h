#pragma once
// What the program has from the desktop before any window opens: pictures from
// the program's directory, random numbers, sounds and music, timed waits and the
// settings file. The main window's side of the host (WindowHost) passes these on.

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

#include <QImage>

#include "audio/SoundSystem.h"
#include "engine/Host.h"
#include "engine/Image.h"
#include "shell/Settings.h"
#include "shell/qt/TimedWait.h"

namespace tavro {

class QtHost {
 public:
  // The player's own files (game.dat, ...) are written to `playerDir`; the
  // program's directory when empty.
  QtHost(std::filesystem::path programDir, SoundSystem& sound, std::filesystem::path playerDir = {});

  const std::filesystem::path& ProgramDir() const { return programDir_; }
  const std::filesystem::path& PlayerDirectory() const { return playerDir_; }
  // The flags as read from game.dat at start-up: a later toggle writes only the
  // flag it changed, keeping what another copy of the game wrote meanwhile.
  void SettingsRead(const Settings& settings) { settingsKnown_ = settings; }

  // A picture of the program's directory, its name matched without regard to
  // case; a null image when it is missing or unreadable.
  QImage Picture(std::string_view file) const;
  // The same as the field draws it: opaque, and readable tiles when the tile
  // strip is missing.
  Image LoadPicture(std::string_view file) const;

  // For tests: timed waits go here instead of the clock, and random numbers come
  // from here instead of the generator.
  std::function<void(double)> waitHook;
  std::function<double()> randomHook;

  // Waits on a monotonic clock, serving only the window system's needs.
  void Wait(double seconds);
  // True inside a timed wait.
  bool Waiting() const { return wait_.Waiting(); }

  // A uniform random number in [0, 1), and reseeding from the clock.
  double Random();
  void Reseed();

  void PlayCue(std::string_view file, CueMode mode) { sound_.PlayCue(file, mode); }
  void MusicFileName(std::string_view file) { sound_.MusicFileName(file); }
  void MusicCommand(std::string_view command) { sound_.MusicCommand(command); }
  long MusicPosition() { return sound_.MusicPosition(); }
  long MusicLength() { return sound_.MusicLength(); }

  // Rewrites the player's settings file; false when it could not be written.
  bool WriteSettings(int soundsOn, int musicOn);

 private:
  std::filesystem::path programDir_;
  std::filesystem::path playerDir_;
  SoundSystem& sound_;
  std::mt19937_64 generator_;
  TimedWait wait_;
  std::optional<Settings> settingsKnown_;
};

}  // namespace tavro
