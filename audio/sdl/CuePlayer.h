#pragma once
// The WAV cues: decoded once, played on the output's one cue channel, or only
// timed when there is no device.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "audio/sdl/SdlOutput.h"
#include "engine/Host.h"

struct Mix_Chunk;

namespace tavro {

// Waits until the given moment while a synchronous cue plays.
using CueWaiter = std::function<void(std::chrono::steady_clock::time_point until)>;

class CuePlayer {
 public:
  // Files are looked up in `programDir` without regard to letter case. A missing
  // asynchronous cue calls `alert`. A synchronous cue waits for its end through
  // `waitUntil` when one is given, else the caller's thread sleeps.
  CuePlayer(SdlOutput& output, std::filesystem::path programDir, std::function<void()> alert, CueWaiter waitUntil);
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // On the output's device. Async cuts off the cue playing and returns at once;
  // Sync returns when the mixer reports the end (or a second after the sound's
  // length at most).
  void Play(std::string_view file, CueMode mode);
  // Without a device a cue is silent, but takes its time like a played one.
  void Time(std::string_view file, CueMode mode);
  // The mixer reports the cue channel finished, on the audio thread.
  void Finished();
  // Frees the decoded cues; only with no cue playing.
  void Forget();

 private:
  using Clock = std::chrono::steady_clock;
  Mix_Chunk* Cue(std::string_view file);

  SdlOutput& output_;
  const std::filesystem::path programDir_;
  const std::function<void()> alert_;
  const CueWaiter waitUntil_;

  // Under the output's lock.
  SdlOutput::Format cueFormat_;
  std::map<std::string, Mix_Chunk*> cues_;  // decoded cues by lower-case name; null for one that cannot play
  // Without a device: cue lengths.
  std::map<std::string, std::optional<Clock::duration>> silentCues_;

  std::mutex done_;
  std::condition_variable ended_;
  bool playing_ = false;
};

}  // namespace tavro
