#include "shell/sdl/SdlSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "base/Files.h"
#include "shell/MusicDevice.h"

namespace tavro {

namespace {

using Clock = std::chrono::steady_clock;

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
// A synchronous cue never waits much past its sound, whatever the audio thread does.
constexpr auto kCueGrace = std::chrono::seconds(1);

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

// The whole of a cue file, read as a regular file only and bounded; nothing when
// it cannot be read.
std::optional<std::string> CueBytes(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  FileBytes read = ReadFileBytes(file, kMaxCueBytes);
  if (read.state != FileState::Read || read.truncated || read.bytes.empty()) return std::nullopt;
  return std::move(read.bytes);
}

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

// How long a WAV file sounds; nothing when it cannot be read. Needs no audio device.
std::optional<Clock::duration> WaveLength(const std::filesystem::path& file) {
  const auto wave = CueBytes(file);
  if (!wave) return std::nullopt;
  SDL_RWops* in = SDL_RWFromConstMem(wave->data(), static_cast<int>(wave->size()));
  if (!in) return std::nullopt;
  SDL_AudioSpec layout;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(in, 1, &layout, &samples, &bytes)) return std::nullopt;
  SDL_FreeWAV(samples);
  const double bytesPerSecond = double(layout.freq) * layout.channels * (SDL_AUDIO_BITSIZE(layout.format) / 8);
  if (bytesPerSecond <= 0) return std::nullopt;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bytes / bytesPerSecond));
}

// With no output device the tunes are timed from their files and never synthesised.
class SilentMusicBackend : public MusicBackend {
 public:
  bool Load(const std::filesystem::path&) override { return true; }
  bool Play() override { return true; }
  void Pause() override {}
  void Resume() override {}
  void Close() override {}
  bool Ended() override { return false; }
};

class SdlSoundSystem;

// Tunes on the real output. Loading a tune loads a synthesiser and its
// soundfont (about 0.1 s), so every step runs on the sound system's worker in
// the order given; the caller never waits for it.
class SdlMusicBackend : public MusicBackend {
 public:
  explicit SdlMusicBackend(SdlSoundSystem& sound) : sound_(sound) {}
  bool Load(const std::filesystem::path& file) override;
  bool Play() override;
  void Pause() override;
  void Resume() override;
  void Close() override;
  bool Ended() override;

 private:
  SdlSoundSystem& sound_;
};

class SdlSoundSystem : public SoundSystem {
 public:
  SdlSoundSystem(std::filesystem::path programDir, std::function<void()> alert, std::chrono::milliseconds idleClose,
                 CueWaiter waitUntil)
      : programDir_(std::move(programDir)), alert_(std::move(alert)), idleClose_(idleClose),
        waitUntil_(std::move(waitUntil)) {
    // SIGTERM and SIGINT stay the program's: SDL would turn them into events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    worker_ = std::thread([this] {
      Work();
      SDL_TLSCleanup();  // SDL keeps per-thread data for threads it did not start until told
    });
  }

  ~SdlSoundSystem() override {
    AwaitStart();
    {
      std::lock_guard lock(state_);
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    music_.reset();
    FreeTune();
    if (outputOpen_) {
      Mix_HaltChannel(-1);
      Mix_CloseAudio();
    }
    ForgetCues();
    current_ = nullptr;
    if (hasDevice_) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  void PlayCue(std::string_view file, CueMode mode) override {
    AwaitStart();
    if (!hasDevice_) {
      TimeCue(file, mode);
      return;
    }
    std::unique_lock output(output_);
    Mix_Chunk* chunk = EnsureOutput() ? Cue(file) : nullptr;
    if (!chunk) {
      output.unlock();
      // A synchronous cue that cannot play is simply skipped; an asynchronous one
      // plays the desktop's alert instead.
      if (mode == CueMode::Async && alert_) alert_();
      return;
    }
    // One channel: the new cue cuts off whatever is playing. Halting reports the
    // old cue finished at once, so the flag below is the new cue's.
    Mix_HaltChannel(kCueChannel);
    {
      std::lock_guard lock(cueDone_);
      cuePlaying_ = true;
    }
    const bool started = Mix_PlayChannel(kCueChannel, chunk, 0) >= 0;
    const Clock::duration length = ChunkLength(*chunk);
    output.unlock();
    Touch();
    if (!started) {
      std::lock_guard lock(cueDone_);
      cuePlaying_ = false;
      return;
    }
    if (mode == CueMode::Sync) {
      // Blocks this thread, handling no input, until the mixer reports the end.
      const Clock::time_point end = Clock::now() + length;
      if (waitUntil_) waitUntil_(end);
      std::unique_lock lock(cueDone_);
      cueEnded_.wait_until(lock, end + kCueGrace, [this] { return !cuePlaying_; });
    }
  }

  void MusicFileName(std::string_view file) override {
    AwaitStart();
    music_->FileName(file);
  }
  void MusicCommand(std::string_view command) override {
    AwaitStart();
    music_->Command(command);
  }
  long MusicPosition() override {
    AwaitStart();
    return music_->Position();
  }
  long MusicLength() override {
    AwaitStart();
    return music_->Length();
  }

  bool HasOutputDevice() const override {
    AwaitStart();
    return hasDevice_;
  }

  // ---- The tune on the worker; called by SdlMusicBackend on the main thread ----
  void WantTune(std::optional<std::filesystem::path> file) {
    {
      std::lock_guard lock(state_);
      want_.file = std::move(file);
      want_.playing = false;
      want_.started = false;
      ++want_.generation;
    }
    wake_.notify_all();
  }
  void WantPlaying(bool playing) {
    {
      std::lock_guard lock(state_);
      want_.playing = playing;
      if (playing) want_.started = true;
    }
    wake_.notify_all();
  }
  bool TuneEnded() {
    std::lock_guard lock(state_);
    return want_.started && endedGeneration_ == want_.generation;
  }

 private:
  struct TuneWanted {
    std::optional<std::filesystem::path> file;
    bool started = false;  // Play was asked for since the file was given
    bool playing = false;
    unsigned generation = 0;
  };

  // ---- Start-up: opening a device can take a tenth of a second, and failing
  // to takes longer, so it runs beside the program's own start-up ----
  void Start() {
    const bool chosen = DriverChosenExplicitly();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (OpenOutput()) {
        hasDevice_ = chosen || !IsSilentDriver(SDL_GetCurrentAudioDriver());
        if (!hasDevice_) CloseOutput();
      }
    }
    if (hasDevice_) {
      music_ = std::make_unique<MusicDevice>(programDir_, std::make_unique<SdlMusicBackend>(*this));
    } else {
      // No sound card (or its driver failed): the game plays on in silence, and
      // nothing is mixed or synthesised for nobody.
      music_ = std::make_unique<MusicDevice>(programDir_, std::make_unique<SilentMusicBackend>());
    }
    {
      std::lock_guard lock(state_);
      started_ = true;
    }
    startedCv_.notify_all();
    // Letting go of a driver that failed joins its device-watch thread: nobody waits for that.
    if (!hasDevice_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void AwaitStart() const {
    std::unique_lock lock(state_);
    startedCv_.wait(lock, [this] { return started_; });
  }

  bool OpenOutput() {
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) return false;
    outputOpen_ = true;
    current_ = this;
    Mix_ChannelFinished(&SdlSoundSystem::ChannelFinished);
    Mix_HookMusicFinished(&SdlSoundSystem::MusicFinished);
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

  void CloseOutput() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    outputOpen_ = false;
  }

  // Call with output_ held.
  bool EnsureOutput() { return outputOpen_ || OpenOutput(); }

  // Without a device a cue is silent, but takes its time like a played one.
  void TimeCue(std::string_view file, CueMode mode) {
    const std::string key = Lower(file);
    auto known = silentCues_.find(key);
    if (known == silentCues_.end()) known = silentCues_.emplace(key, WaveLength(FindShipped(programDir_, file))).first;
    const auto length = known->second;
    if (!length) {
      if (mode == CueMode::Async && alert_) alert_();
      return;
    }
    if (mode != CueMode::Sync) return;
    const Clock::time_point end = Clock::now() + *length;
    if (waitUntil_) {
      waitUntil_(end);
    } else {
      std::this_thread::sleep_until(end);
    }
  }

  static Clock::duration ChunkLength(const Mix_Chunk& chunk) {
    int frequency = kFrequency, channels = kChannels;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(chunk.alen / bytesPerSecond));
  }

  // The decoded cue, from the file the first time it is asked for and kept after
  // that: no disk read at every cue, and a damaged file is decoded (and refused)
  // only once. Null when the file cannot play. Names match without regard to case,
  // so "pellimar.wav" and "Pellimar.wav" share one cue. Call with output_ held and
  // the output open.
  Mix_Chunk* Cue(std::string_view file) {
    // Cues are decoded to the output's format; an output that opens again in
    // another format (rare: a different device) decodes them afresh.
    OutputFormat format;
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    if (format != cueFormat_) {
      ForgetCues();
      cueFormat_ = format;
    }
    const std::string key = Lower(file);
    if (auto known = cues_.find(key); known != cues_.end()) return known->second;
    Mix_Chunk* chunk = nullptr;
    if (const auto wave = CueBytes(FindShipped(programDir_, file))) {
      if (SDL_RWops* in = SDL_RWFromConstMem(wave->data(), static_cast<int>(wave->size())))
        chunk = Mix_LoadWAV_RW(in, 1);
    }
    cues_.emplace(key, chunk);
    return chunk;
  }

  // Only with no cue playing.
  void ForgetCues() {
    for (auto& [name, chunk] : cues_)
      if (chunk) Mix_FreeChunk(chunk);
    cues_.clear();
  }

  // Something played: the output stays open for a while.
  void Touch() {
    {
      std::lock_guard lock(state_);
      lastActivity_ = Clock::now();
    }
    wake_.notify_all();
  }

  // ---- Mixer callbacks, on the audio thread: no mixer calls in here ----
  static void ChannelFinished(int channel) {
    SdlSoundSystem* self = current_;
    if (!self || channel != kCueChannel) return;
    {
      std::lock_guard lock(self->cueDone_);
      self->cuePlaying_ = false;
    }
    self->cueEnded_.notify_all();
  }
  static void MusicFinished() {
    if (SdlSoundSystem* self = current_) self->endedGeneration_ = self->playingGeneration_.load();
  }

  // ---- The worker: start-up, then tunes and closing an idle output ----
  void Work() {
    Start();
    if (!hasDevice_) return;
    std::unique_lock lock(state_);
    while (!stopping_) {
      if (want_.generation != tuneGeneration_ || want_.playing != tunePlaying_) {
        const TuneWanted want = want_;
        lock.unlock();
        FollowTune(want);
        lock.lock();
        continue;
      }
      if (outputOpen_ && !tune_) {
        const Clock::time_point due = lastActivity_ + idleClose_;
        if (Clock::now() < due) {
          wake_.wait_until(lock, due);
          continue;
        }
        lock.unlock();
        const bool closed = CloseIfIdle();
        lock.lock();
        if (!closed) lastActivity_ = Clock::now();
        continue;
      }
      wake_.wait(lock);
    }
  }

  // Brings the tune to what the device asked for last. Only this thread touches the tune.
  void FollowTune(const TuneWanted& want) {
    if (want.generation != tuneGeneration_) {
      FreeTune();
      tuneGeneration_ = want.generation;
      tunePlaying_ = false;
      tuneStarted_ = false;
      if (want.file) {
        bool open;
        {
          std::lock_guard output(output_);
          open = EnsureOutput();
        }
        // Only this thread closes the output, so it stays open while the tune loads.
        if (open) tune_ = Mix_LoadMUS(want.file->c_str());
        // A tune the synthesiser refuses is over before it starts.
        if (!tune_) endedGeneration_ = tuneGeneration_;
      }
      Touch();
    }
    if (!tune_ || want.playing == tunePlaying_) {
      tunePlaying_ = want.playing;
      return;
    }
    if (want.playing) {
      if (tuneStarted_) {
        Mix_ResumeMusic();
      } else {
        playingGeneration_ = tuneGeneration_;
        tuneStarted_ = Mix_PlayMusic(tune_, 0) == 0;
        if (!tuneStarted_) endedGeneration_ = tuneGeneration_;
      }
    } else {
      Mix_PauseMusic();
    }
    tunePlaying_ = want.playing;
    Touch();
  }

  void FreeTune() {
    if (!tune_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(tune_);
    tune_ = nullptr;
  }

  bool CloseIfIdle() {
    std::lock_guard output(output_);
    if (!outputOpen_) return true;
    if (tune_ || Mix_Playing(kCueChannel)) return false;
    CloseOutput();
    return true;
  }

  inline static std::atomic<SdlSoundSystem*> current_{nullptr};  // for the mixer's callbacks

  std::filesystem::path programDir_;
  std::function<void()> alert_;
  // SDL 2's audio thread keeps waking at its buffer rate even while paused, so an
  // output with nothing to play for this long is closed.
  const Clock::duration idleClose_;
  const CueWaiter waitUntil_;

  // Set once by the start-up, read after AwaitStart.
  bool hasDevice_ = false;
  std::unique_ptr<MusicDevice> music_;

  std::mutex output_;  // opening and closing the output, and playing cues on it
  std::atomic<bool> outputOpen_{false};
  struct OutputFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const OutputFormat&) const = default;
  };
  OutputFormat cueFormat_;
  std::map<std::string, Mix_Chunk*> cues_;  // decoded cues by lower-case name; null for one that cannot play
  std::map<std::string, std::optional<Clock::duration>> silentCues_;  // without a device: cue lengths

  std::mutex cueDone_;
  std::condition_variable cueEnded_;
  bool cuePlaying_ = false;

  mutable std::mutex state_;  // what the worker is asked for
  mutable std::condition_variable startedCv_;
  std::condition_variable wake_;
  bool started_ = false;
  bool stopping_ = false;
  TuneWanted want_;
  Clock::time_point lastActivity_ = Clock::now();

  // The worker's own.
  Mix_Music* tune_ = nullptr;
  unsigned tuneGeneration_ = 0;
  bool tunePlaying_ = false;
  bool tuneStarted_ = false;
  // The tune the mixer plays, and the last one it reported finished (on its own,
  // or halted); 0 for none.
  std::atomic<unsigned> playingGeneration_{0};
  std::atomic<unsigned> endedGeneration_{0};

  std::thread worker_;
};

bool SdlMusicBackend::Load(const std::filesystem::path& file) {
  sound_.WantTune(file);
  return true;
}
bool SdlMusicBackend::Play() {
  sound_.WantPlaying(true);
  return true;
}
void SdlMusicBackend::Pause() { sound_.WantPlaying(false); }
void SdlMusicBackend::Resume() { sound_.WantPlaying(true); }
void SdlMusicBackend::Close() { sound_.WantTune(std::nullopt); }
bool SdlMusicBackend::Ended() { return sound_.TuneEnded(); }

}  // namespace

std::unique_ptr<SoundSystem> CreateSdlSoundSystem(const std::filesystem::path& programDir,
                                                  std::function<void()> alert, std::chrono::milliseconds idleClose,
                                                  CueWaiter waitUntil) {
  return std::make_unique<SdlSoundSystem>(programDir, std::move(alert), idleClose, std::move(waitUntil));
}

}  // namespace tavro
