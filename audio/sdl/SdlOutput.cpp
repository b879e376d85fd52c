/*
 * Owns the SDL_mixer output. Start initialises SDL audio and opens the mixer once to learn whether
 * a real driver is there. Open registers static callbacks that reach the instance through current_
 * and forward to the cueFinished_ and tuneBlock_ hooks. Touch stamps the last activity, and
 * CloseIfIdle closes the output when no cue plays and no tune is loaded, or else restarts that
 * clock.
 */
#include "audio/sdl/SdlOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace tavro {

namespace {

bool DriverChosenExplicitly() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && *driver;
}

bool IsSilentDriver(const char* name) {
  const std::string driver = name ? name : "";
  return driver == "dummy" || driver == "disk";
}

}  // namespace

SdlOutput::SdlOutput(Clock::duration idleClose) : idleClose_(idleClose) {
  // SIGTERM and SIGINT stay the program's: SDL would turn them into events nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

bool SdlOutput::Start() {
  const bool chosen = DriverChosenExplicitly();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Open()) {
      // A silent fallback driver counts as no device unless SDL_AUDIODRIVER named it, and then the
      // output is closed at once.
      hasDevice_ = chosen || !IsSilentDriver(SDL_GetCurrentAudioDriver());
      if (!hasDevice_) Close();
    }
  }
  return hasDevice_;
}

void SdlOutput::ReleaseUnused() {
  if (!hasDevice_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::Shut() {
  // Cleared first, so any later mixer callback finds no instance and does nothing with this
  // object.
  current_ = nullptr;
  if (hasDevice_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlOutput::Open() {
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) return false;
  open_ = true;
  current_ = this;
  // Cached so the audio thread can read the channel count without a mixer call.
  channels_ = CurrentFormat().channels;
  Mix_ChannelFinished(&SdlOutput::ChannelFinished);
  // The tunes are synthesised by us, in the mixer's own blocks.
  Mix_HookMusic(&SdlOutput::TuneBlock, nullptr);
  // A single channel is all cues need, as each one plays on kCueChannel.
  Mix_AllocateChannels(1);
  Mix_Volume(kCueChannel, MIX_MAX_VOLUME);
  return true;
}

void SdlOutput::Close() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  open_ = false;
}

void SdlOutput::Touch() {
  lastActivity_ = Clock::now().time_since_epoch().count();
  if (activity_) activity_();
}

bool SdlOutput::CloseIfIdle(bool tuneLoaded) {
  {
    std::lock_guard lock(lock_);
    if (!open_) return true;
    if (!tuneLoaded && !Mix_Playing(kCueChannel)) {
      Close();
      return true;
    }
  }
  // Stamped after the lock is released; unlike Touch, this does not call the activity hook.
  lastActivity_ = Clock::now().time_since_epoch().count();
  return false;
}

SdlOutput::Format SdlOutput::CurrentFormat() {
  Format format;
  Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
  return format;
}

void SdlOutput::ChannelFinished(int channel) {
  SdlOutput* self = current_;
  if (self && channel == kCueChannel && self->cueFinished_) self->cueFinished_();
}

void SdlOutput::TuneBlock(void*, std::uint8_t* stream, int bytes) {
  SdlOutput* self = current_;
  if (self && self->tuneBlock_) {
    self->tuneBlock_(stream, bytes);
  } else {
    // With no tune hook the music block is silence, and the cue is mixed onto that.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
  }
}

}  // namespace tavro
