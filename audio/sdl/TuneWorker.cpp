#include "audio/sdl/TuneWorker.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tavro {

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
    if (output_.IsOpen() && !tune_) {
      const SdlOutput::Clock::time_point due = output_.CloseDue();
      if (SdlOutput::Clock::now() < due) {
        wake_.wait_until(lock, due);
        continue;
      }
      lock.unlock();
      output_.CloseIfIdle(tune_ != nullptr);
      lock.lock();
      continue;
    }
    wake_.wait(lock);
  }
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
      if (open) tune_ = Mix_LoadMUS(want.file->c_str());
      // A tune the synthesiser refuses is over before it starts.
      if (!tune_) endedGeneration_ = tuneGeneration_;
    }
    output_.Touch();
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
  output_.Touch();
}

void TuneWorker::FreeTune() {
  if (!tune_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(tune_);
  tune_ = nullptr;
}

}  // namespace tavro
