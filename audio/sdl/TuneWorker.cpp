#include "audio/sdl/TuneWorker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>

#include "base/Files.h"

namespace tavro {

namespace {

// A tune file larger than this is not one of ours; it is not read.
constexpr std::size_t kMaxTuneBytes = 1u << 20;

// Debian's General MIDI soundfonts, most likely first.
constexpr std::array<const char*, 4> kSoundFonts = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

std::filesystem::path SoundFont() {
  for (const char* font : kSoundFonts) {
    std::error_code error;
    if (std::filesystem::is_regular_file(font, error)) return font;
  }
  return {};
}

}  // namespace

void TuneWorker::Run(std::function<bool()> startUp) {
  worker_ = std::thread([this, startUp = std::move(startUp)] {
    if (startUp()) Work();
    SDL_TLSCleanup();  // SDL keeps per-thread data for threads it did not start until told
  });
}

void TuneWorker::Stop() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(state_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void TuneWorker::WantTune(std::optional<std::filesystem::path> file) {
  {
    std::lock_guard lock(state_);
    want_.file = std::move(file);
    want_.playing = false;
    want_.started = false;
    ++want_.generation;
  }
  wake_.notify_all();
}

void TuneWorker::WantPlaying(bool playing) {
  {
    std::lock_guard lock(state_);
    want_.playing = playing;
    if (playing) want_.started = true;
  }
  wake_.notify_all();
}

bool TuneWorker::TuneEnded() {
  std::lock_guard lock(state_);
  return want_.started && endedGeneration_ == want_.generation;
}

void TuneWorker::Wake() {
  { std::lock_guard lock(state_); }
  wake_.notify_all();
}

void TuneWorker::Work() {
  std::unique_lock lock(state_);
  while (!stopping_) {
    if (want_.generation != tuneGeneration_ || want_.playing != tunePlaying_) {
      const TuneWanted want = want_;
      lock.unlock();
      FollowTune(want);
      lock.lock();
      continue;
    }
    if (output_.IsOpen() && !tuneLoaded_) {
      const SdlOutput::Clock::time_point due = output_.CloseDue();
      if (SdlOutput::Clock::now() < due) {
        wake_.wait_until(lock, due);
        continue;
      }
      lock.unlock();
      output_.CloseIfIdle(tuneLoaded_);
      lock.lock();
      continue;
    }
    wake_.wait(lock);
  }
}

TuneSynth* TuneWorker::Synth() {
  // Made once, at the rate of the output as it first opened for a tune: the
  // output asks for one rate, which every driver we meet gives.
  if (!synth_ && !synthRefused_) {
    synth_ = TuneSynth::Create(GameSynthSettings(SdlOutput::CurrentFormat().frequency), SoundFont());
    synthRefused_ = !synth_;
    mixing_ = synth_.get();
  }
  return synth_.get();
}

// Brings the tune to what the device asked for last. Only this thread touches the tune.
void TuneWorker::FollowTune(const TuneWanted& want) {
  if (want.generation != tuneGeneration_) {
    FreeTune();
    tuneGeneration_ = want.generation;
    tunePlaying_ = false;
    tuneStarted_ = false;
    if (want.file) {
      bool open;
      {
        std::lock_guard output(output_.Lock());
        open = output_.EnsureOpen();
      }
      // Only this thread closes the output, so it stays open while the tune loads.
      if (open) {
        const FileBytes midi = ReadFileBytes(*want.file, kMaxTuneBytes);
        TuneSynth* synth = midi.state == FileState::Read && !midi.truncated ? Synth() : nullptr;
        tuneLoaded_ = synth && synth->Load(midi.bytes);
      }
      // A tune the synthesiser refuses is over before it starts.
      if (!tuneLoaded_) endedGeneration_ = tuneGeneration_;
    }
    output_.Touch();
  }
  if (!tuneLoaded_ || want.playing == tunePlaying_) {
    tunePlaying_ = want.playing;
    return;
  }
  if (want.playing) {
    if (!tuneStarted_) {
      playingGeneration_ = tuneGeneration_;
      tuneStarted_ = true;
    }
    synth_->Play();
  } else {
    synth_->Pause();
  }
  tunePlaying_ = want.playing;
  output_.Touch();
}

void TuneWorker::FreeTune() {
  if (!tuneLoaded_) return;
  synth_->Close();
  tuneLoaded_ = false;
}

void TuneWorker::Mix(std::uint8_t* stream, int bytes) {
  TuneSynth* synth = mixing_;
  const int channels = SdlOutput::CurrentChannels();
  const int frames = bytes / int(sizeof(std::int16_t)) / std::max(channels, 1);
  if (!synth || frames <= 0) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  bool ended;
  if (channels == 2) {
    ended = synth->Mix(out, frames);
  } else {
    // Rare outputs that are not stereo: the left and right of each frame, or
    // their mean on a single channel; any further channels silent.
    stereo_.resize(2 * static_cast<std::size_t>(frames));
    ended = synth->Mix(stereo_.data(), frames);
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    for (int f = 0; f < frames; ++f) {
      const int left = stereo_[2 * f], right = stereo_[2 * f + 1];
      if (channels == 1) {
        out[f] = static_cast<std::int16_t>((left + right) / 2);
      } else {
        out[f * channels] = static_cast<std::int16_t>(left);
        out[f * channels + 1] = static_cast<std::int16_t>(right);
      }
    }
  }
  if (ended) endedGeneration_ = playingGeneration_.load();
}

}  // namespace tavro
