#pragma once
// The real sound service: WAV cues on one SDL_mixer channel, MIDI tunes
// synthesised by FluidSynth with the General MIDI soundfont into the mixer's
// music hook. It puts
// together the output (SdlOutput), the cue player (CuePlayer) and the tune
// worker (TuneWorker).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "audio/SoundSystem.h"
#include "audio/sdl/CuePlayer.h"

namespace tavro {

// Opens audio with SDL's default driver, on a thread of its own: the call returns
// at once and the first use waits for the opening. A driver named in
// SDL_AUDIODRIVER that opens counts as a device. With no device the game runs
// silently: nothing is mixed or synthesised, a synchronous cue takes as long as
// its sound and a tune's position runs on the clock. Files are looked up in
// `programDir` without regard to letter case. A missing asynchronous cue calls
// `alert` (the program passes the desktop's alert sound), on the caller's thread.
//
// An output with nothing to play is closed after `idleClose` (SDL 2 keeps waking
// for a paused one) and opened again for the next sound.
//
// A synchronous cue waits for its end through `waitUntil` when one is given (the
// program answers the window system meanwhile), else the caller's thread sleeps.
std::unique_ptr<SoundSystem> CreateSdlSoundSystem(const std::filesystem::path& programDir,
                                                  std::function<void()> alert,
                                                  std::chrono::milliseconds idleClose = std::chrono::seconds(3),
                                                  CueWaiter waitUntil = {});

}  // namespace tavro
