#include "audio/sdl/SdlOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavro {

namespace {

constexpr int kBufferSamples = 1024;
// SDL_mixer drives FluidSynth's gain up to 1.2 at full music volume, where our
// full-band tunes clip and drown the cues. A quarter (gain 0.3) puts a typical
// tune at -17 to -20 dB RMS with its peaks just under full scale: level with the
// cues (-12 to -19 dB RMS, peaks at -1.5 dB), not a whisper under them.
constexpr int kMusicVolume = MIX_MAX_VOLUME / 4;

// Debian's General MIDI soundfonts, most likely first.
constexpr std::array<const char*, 4> kSoundFonts = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

bool DriverChosenExplicitly() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && *driver;
}

bool IsSilentDriver(const char* name) {
  const std::string driver = name ? name : "";
  return driver == "dummy" || driver == "disk";
}

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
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
  current_ = nullptr;
  if (hasDevice_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlOutput::Open() {
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) return false;
  open_ = true;
  current_ = this;
  Mix_ChannelFinished(&SdlOutput::ChannelFinished);
  Mix_HookMusicFinished(&SdlOutput::MusicFinished);
  Mix_AllocateChannels(1);
  Mix_Volume(kCueChannel, MIX_MAX_VOLUME);
  Mix_VolumeMusic(kMusicVolume);
  for (const char* font : kSoundFonts) {
    if (Exists(font)) {
      Mix_SetSoundFonts(font);
      break;
    }
  }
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

void SdlOutput::MusicFinished() {
  SdlOutput* self = current_;
  if (self && self->tuneFinished_) self->tuneFinished_();
}

}  // namespace tavro
