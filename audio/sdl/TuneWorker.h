#pragma once
// The tunes on the real output. The first tune loads the synthesiser and its
// soundfont, and every tune is read from disk, so every step runs on a worker
// thread of its own in the order given; the caller never waits for it. The same
// thread starts the sound system and closes an idle output, so only it ever
// closes the output. The synthesis itself runs in the audio thread's blocks.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "audio/MusicDevice.h"
#include "audio/sdl/SdlOutput.h"
#include "audio/sdl/TuneSynth.h"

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
  // The output's block, on the audio thread: the tune, or silence.
  void Mix(std::uint8_t* stream, int bytes);

  // What the device asks for, from the program's thread.
  void WantTune(std::optional<std::filesystem::path> file);
  void WantPlaying(bool playing);
  bool TuneEnded();

  // The output played something.
  void Wake();

 private:
  struct TuneWanted {
    std::optional<std::filesystem::path> file;
    bool started = false;  // Play was asked for since the file was given
    bool playing = false;
    unsigned generation = 0;
  };

  void Work();
  void FollowTune(const TuneWanted& want);
  // The synthesiser, made at the first tune; null when there is none to be had.
  TuneSynth* Synth();

  SdlOutput& output_;

  std::mutex state_;  // what the worker is asked for
  std::condition_variable wake_;
  bool stopping_ = false;
  TuneWanted want_;

  // The worker's own, but for the synthesiser, which the audio thread reads.
  std::unique_ptr<TuneSynth> synth_;
  bool synthRefused_ = false;
  std::atomic<TuneSynth*> mixing_{nullptr};
  std::vector<std::int16_t> stereo_;  // the audio thread's, for outputs that are not stereo
  bool tuneLoaded_ = false;
  unsigned tuneGeneration_ = 0;
  bool tunePlaying_ = false;
  bool tuneStarted_ = false;
  // The tune the synthesiser plays, and the last one that played out; 0 for none.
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
