#pragma once
// The program's sound service and music device, as the Qt host uses them.
// The real one plays WAV cues and MIDI tunes through SDL_mixer.

#include <string_view>

#include "engine/Host.h"

namespace tavro {

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;

  // Plays a WAV file from the program's directory (name matched without regard to
  // case). Async cuts off the cue playing and returns at once; a missing file gives
  // the system alert. Sync blocks until the sound has finished; a missing file
  // returns at once.
  virtual void PlayCue(std::string_view file, CueMode mode) = 0;

  // The music device: the file name to open, command words (not case-sensitive;
  // a failing command does nothing), and the open piece's position and length.
  virtual void MusicFileName(std::string_view file) = 0;
  virtual void MusicCommand(std::string_view command) = 0;
  virtual long MusicPosition() = 0;
  virtual long MusicLength() = 0;

  // True when a real audio driver opened (or one was chosen explicitly).
  virtual bool HasOutputDevice() const = 0;
};

}  // namespace tavro
