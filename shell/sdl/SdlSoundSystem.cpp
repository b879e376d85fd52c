#include "shell/sdl/SdlSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>

#include "base/Files.h"
#include "shell/MusicDevice.h"

namespace tavro {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kCueChannel = 0;
// A WAV cue file larger than this is not one of ours; it is not read.
constexpr std::size_t kMaxCueBytes = 16u << 20;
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

std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

class SdlMusicBackend : public MusicBackend {
 public:
  ~SdlMusicBackend() override { Close(); }

  bool Load(const std::filesystem::path& file) override {
    Close();
    music_ = Mix_LoadMUS(file.c_str());
    return music_ != nullptr;
  }
  bool Play() override { return music_ && Mix_PlayMusic(music_, 0) == 0; }
  void Pause() override { Mix_PauseMusic(); }
  void Resume() override { Mix_ResumeMusic(); }
  void Close() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  bool Ended() override { return music_ && !Mix_PlayingMusic(); }

 private:
  Mix_Music* music_ = nullptr;
};

class SdlSoundSystem : public SoundSystem {
 public:
  SdlSoundSystem(std::filesystem::path programDir, std::function<void()> alert)
      : programDir_(std::move(programDir)), alert_(std::move(alert)) {
    OpenAudio();
    music_ = std::make_unique<MusicDevice>(programDir_, std::make_unique<SdlMusicBackend>());
  }

  ~SdlSoundSystem() override {
    music_.reset();  // frees its piece while the mixer is still open
    if (audioOpen_) {
      Mix_HaltChannel(-1);
      for (auto& [name, chunk] : cues_)
        if (chunk) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
      Mix_Quit();
    }
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayCue(std::string_view file, CueMode mode) override {
    Mix_Chunk* chunk = Cue(file);
    if (!chunk) {
      // A synchronous cue that cannot play is simply skipped; an asynchronous one
      // plays the desktop's alert instead. Without audio even that stays quiet.
      if (mode == CueMode::Async && alert_) alert_();
      return;
    }
    // One channel: the new cue cuts off whatever is playing.
    Mix_HaltChannel(kCueChannel);
    if (Mix_PlayChannel(kCueChannel, chunk, 0) < 0) return;
    if (mode == CueMode::Sync) WaitForCue(*chunk);
  }

  void MusicFileName(std::string_view file) override { music_->FileName(file); }
  void MusicCommand(std::string_view command) override { music_->Command(command); }
  long MusicPosition() override { return music_->Position(); }
  long MusicLength() override { return music_->Length(); }

  bool HasOutputDevice() const override { return hasDevice_; }

 private:
  void OpenAudio() {
    const bool chosen = DriverChosenExplicitly();
    if (TryOpen()) {
      hasDevice_ = chosen || !IsSilentDriver(SDL_GetCurrentAudioDriver());
    } else {
      // No sound card (or its driver failed): play on, in silence.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      TryOpen();
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the driver is chosen; leave no trace for later openings
      hasDevice_ = false;
    }
    if (!audioOpen_) return;
    Mix_AllocateChannels(1);
    Mix_Volume(kCueChannel, MIX_MAX_VOLUME);
    Mix_VolumeMusic(kMusicVolume);
    for (const char* font : kSoundFonts) {
      if (Exists(font)) {
        Mix_SetSoundFonts(font);
        break;
      }
    }
  }

  bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    audioInitialised_ = true;
    audioOpen_ = true;
    return true;
  }

  // The decoded cue, from the file the first time it is asked for and kept after
  // that: no disk read at every cue, and a damaged file is decoded (and refused)
  // only once. Null when the file cannot play. Names match without regard to case,
  // so "pellimar.wav" and "Pellimar.wav" share one cue.
  Mix_Chunk* Cue(std::string_view file) {
    if (!audioOpen_) return nullptr;
    const std::string key = Lower(file);
    if (auto known = cues_.find(key); known != cues_.end()) return known->second;
    Mix_Chunk* chunk = nullptr;
    const FileBytes read = file.empty() ? FileBytes{} : ReadFileBytes(FindNoCase(programDir_, file), kMaxCueBytes);
    if (read.state == FileState::Read && !read.truncated && !read.bytes.empty()) {
      if (SDL_RWops* bytes = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())))
        chunk = Mix_LoadWAV_RW(bytes, 1);
    }
    cues_.emplace(key, chunk);
    return chunk;
  }

  // Blocks this thread, handling no events, until the cue has been played out.
  void WaitForCue(const Mix_Chunk& cue) {
    int frequency = kFrequency, channels = kChannels;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    // Guard against an audio thread that has stalled: never wait much past the sound.
    const Uint64 deadline = SDL_GetTicks64() + Uint64(1000.0 * cue.alen / bytesPerSecond) + 1000;
    while (Mix_Playing(kCueChannel) && SDL_GetTicks64() < deadline) SDL_Delay(2);
  }

  std::filesystem::path programDir_;
  std::function<void()> alert_;
  bool audioInitialised_ = false;
  bool audioOpen_ = false;
  bool hasDevice_ = false;
  std::map<std::string, Mix_Chunk*> cues_;
  std::unique_ptr<MusicDevice> music_;
};

}  // namespace

std::unique_ptr<SoundSystem> CreateSdlSoundSystem(const std::filesystem::path& programDir,
                                                  std::function<void()> alert) {
  return std::make_unique<SdlSoundSystem>(programDir, std::move(alert));
}

}  // namespace tavro
