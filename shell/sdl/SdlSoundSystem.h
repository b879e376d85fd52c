#pragma once
// The real sound service: WAV cues on one SDL_mixer channel, MIDI tunes through
// SDL_mixer's FluidSynth backend and the General MIDI soundfont.

#include <filesystem>
#include <functional>
#include <memory>

#include "shell/SoundSystem.h"

namespace tavro {

// Opens audio with SDL's default driver. When none opens and SDL_AUDIODRIVER was
// not set, it falls back to the silent dummy driver and reports no output device;
// a driver named in SDL_AUDIODRIVER that opens counts as a device. Files are
// looked up in `programDir` without regard to letter case. A missing asynchronous
// cue calls `alert` (the program passes the desktop's alert sound).
// A synchronous cue waits through `waitWhile`, which returns once its argument
// turns false (the program keeps answering the window system meanwhile); without
// one the thread simply sleeps until the cue has played.
using CueWaiter = std::function<void(const std::function<bool()>& playing)>;
std::unique_ptr<SoundSystem> CreateSdlSoundSystem(const std::filesystem::path& programDir,
                                                  std::function<void()> alert, CueWaiter waitWhile = {});

}  // namespace tavro
