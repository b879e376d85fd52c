#include "audio/sdl/CuePlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <thread>

#include "base/Files.h"

namespace tavro {

namespace {

using Clock = std::chrono::steady_clock;

// A WAV cue file larger than this is not one of ours; it is not read.
constexpr std::size_t kMaxCueBytes = 16u << 20;
// A synchronous cue never waits much past its sound, whatever the audio thread does.
constexpr auto kCueGrace = std::chrono::seconds(1);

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

Clock::duration ChunkLength(const Mix_Chunk& chunk) {
  int frequency = SdlOutput::kFrequency, channels = SdlOutput::kChannels;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&frequency, &format, &channels);
  const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(chunk.alen / bytesPerSecond));
}

}  // namespace

CuePlayer::CuePlayer(SdlOutput& output, std::filesystem::path programDir, std::function<void()> alert,
                     CueWaiter waitUntil)
    : output_(output), programDir_(std::move(programDir)), alert_(std::move(alert)),
      waitUntil_(std::move(waitUntil)) {}

void CuePlayer::Play(std::string_view file, CueMode mode) {
  std::unique_lock output(output_.Lock());
  Mix_Chunk* chunk = output_.EnsureOpen() ? Cue(file) : nullptr;
  if (!chunk) {
    output.unlock();
    // A synchronous cue that cannot play is simply skipped; an asynchronous one
    // plays the desktop's alert instead.
    if (mode == CueMode::Async && alert_) alert_();
    return;
  }
  // One channel: the new cue cuts off whatever is playing. Halting reports the
  // old cue finished at once, so the flag below is the new cue's.
  Mix_HaltChannel(SdlOutput::kCueChannel);
  {
    std::lock_guard lock(done_);
    playing_ = true;
  }
  const bool started = Mix_PlayChannel(SdlOutput::kCueChannel, chunk, 0) >= 0;
  const Clock::duration length = ChunkLength(*chunk);
  output.unlock();
  output_.Touch();
  if (!started) {
    std::lock_guard lock(done_);
    playing_ = false;
    return;
  }
  if (mode == CueMode::Sync) {
    // Blocks this thread, handling no input, until the mixer reports the end.
    const Clock::time_point end = Clock::now() + length;
    if (waitUntil_) waitUntil_(end);
    std::unique_lock lock(done_);
    ended_.wait_until(lock, end + kCueGrace, [this] { return !playing_; });
  }
}

void CuePlayer::Time(std::string_view file, CueMode mode) {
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

void CuePlayer::Finished() {
  {
    std::lock_guard lock(done_);
    playing_ = false;
  }
  ended_.notify_all();
}

// The decoded cue, from the file the first time it is asked for and kept after
// that: no disk read at every cue, and a damaged file is decoded (and refused)
// only once. Null when the file cannot play. Names match without regard to case,
// so "pellimar.wav" and "Pellimar.wav" share one cue. Call with the output's lock
// held and the output open.
Mix_Chunk* CuePlayer::Cue(std::string_view file) {
  // Cues are decoded to the output's format; an output that opens again in
  // another format (rare: a different device) decodes them afresh.
  const SdlOutput::Format format = SdlOutput::CurrentFormat();
  if (format != cueFormat_) {
    Forget();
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

void CuePlayer::Forget() {
  for (auto& [name, chunk] : cues_)
    if (chunk) Mix_FreeChunk(chunk);
  cues_.clear();
}

}  // namespace tavro
