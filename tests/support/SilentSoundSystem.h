#pragma once
// A sound service that plays nothing, for the window tests. It remembers what it
// was asked to play and can run a check at the moment a cue starts.

#include <functional>
#include <string>
#include <vector>

#include "audio/SoundSystem.h"

namespace tavro {

class SilentSoundSystem : public SoundSystem {
 public:
  explicit SilentSoundSystem(bool hasDevice = true) : hasDevice_(hasDevice) {}

  std::vector<std::string> calls;  // "cue Click.wav", "music Play", "music file Midi1.mid"
  std::function<void(std::string_view, CueMode)> onCue;

  void PlayCue(std::string_view file, CueMode mode) override {
    calls.push_back("cue " + std::string(file));
    if (onCue) onCue(file, mode);
  }
  void MusicFileName(std::string_view file) override { calls.push_back("music file " + std::string(file)); }
  void MusicCommand(std::string_view command) override { calls.push_back("music " + std::string(command)); }
  // A piece that never ends, so no tune change is ever due.
  long MusicPosition() override { return 0; }
  long MusicLength() override { return 1; }
  bool HasOutputDevice() const override { return hasDevice_; }

 private:
  bool hasDevice_;
};

}  // namespace tavro
