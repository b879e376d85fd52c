#pragma once
// The tunes on the real output. Loading a tune loads a synthesiser and its
// soundfont (about 0.1 s), so every step runs on a worker thread of its own in
// the order given; the caller never waits for it. The same thread starts the
// sound system and closes an idle output, so only it ever closes the output.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "audio/MusicDevice.h"
#include "audio/sdl/SdlOutput.h"

struct _Mix_Music;

namespace tavro {

class TuneWorker {
 public:
  explicit TuneWorker(SdlOutput& output) : output_(output) {}
  TuneWorker(const TuneWorker&) = delete;
  TuneWorker& operator=(const TuneWorker&) = delete;
  ~TuneWorker() { Stop(); }

  // Starts the thread: it runs `startUp` first, then, when that found a device,
  // follows the tune asked for and closes the output when it idles.
  void Run(std::function<bool()> startUp);
  // Ends the thread; the tune stays loaded until FreeTune.
  void Stop();
  // After Stop.
  void FreeTune();

  // What the device asks for, from the program's thread.
  void WantTune(std::optional<std::filesystem::path> file);
  void WantPlaying(bool playing);
  bool TuneEnded();

  // The output played something or the mixer finished the tune.
  void Wake();
  void Finished() { endedGeneration_ = playingGeneration_.load(); }

 private:
  struct TuneWanted {
    std::optional<std::filesystem::path> file;
    bool started = false;  // Play was asked for since the file was given
    bool playing = false;
    unsigned generation = 0;
  };

  void Work();
  void FollowTune(const TuneWanted& want);

  SdlOutput& output_;

  std::mutex state_;  // what the worker is asked for
  std::condition_variable wake_;
  bool stopping_ = false;
  TuneWanted want_;

  // The worker's own.
  _Mix_Music* tune_ = nullptr;
  unsigned tuneGeneration_ = 0;
  bool tunePlaying_ = false;
  bool tuneStarted_ = false;
  // The tune the mixer plays, and the last one it reported finished (on its own,
  // or halted); 0 for none.
  std::atomic<unsigned> playingGeneration_{0};
  std::atomic<unsigned> endedGeneration_{0};

  std::thread worker_;
};

// The music device's backend on the worker.
class SdlMusicBackend : public MusicBackend {
 public:
  explicit SdlMusicBackend(TuneWorker& tunes) : tunes_(tunes) {}
  bool Load(const std::filesystem::path& file) override {
    tunes_.WantTune(file);
    return true;
  }
  bool Play() override {
    tunes_.WantPlaying(true);
    return true;
  }
  void Pause() override { tunes_.WantPlaying(false); }
  void Resume() override { tunes_.WantPlaying(true); }
  void Close() override { tunes_.WantTune(std::nullopt); }
  bool Ended() override { return tunes_.TuneEnded(); }

 private:
  TuneWorker& tunes_;
};

}  // namespace tavro
