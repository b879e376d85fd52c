#pragma once
// The sound card through SDL_mixer: found at start-up, opened for the first
// sound, closed again when nothing has played for a while.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

namespace tavro {

class SdlOutput {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;
  // Frames per buffer. A cue is heard up to two buffers after it is played: one
  // before it is mixed, one queued in the sound server. On a PulseAudio null
  // sink a cue is heard 34 ms later at the median and 45 ms at worst; at 1280
  // frames the worst is past 50 ms. The audio thread wakes at least once per
  // buffer while anything sounds; through PulseAudio about seven times (300 a
  // second), as the server asks for quarter buffers, and 2048 frames would
  // halve that at the cost of cues heard 70 ms late.
  static constexpr int kBufferFrames = 1024;
  // Every cue plays on this one channel, so a new cue cuts off the old.
  static constexpr int kCueChannel = 0;

  // The output lets go of a device with nothing to play after `idleClose`: SDL 2's
  // audio thread keeps waking at its buffer rate even while paused.
  explicit SdlOutput(Clock::duration idleClose);
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // Set before Start: the mixer's report that the cue channel has finished, on
  // the audio thread (no mixer calls in there); the tune's block, which fills
  // the whole buffer before the cue is mixed onto it, also on the audio thread;
  // and `activity`, called after every Touch.
  void OnCueFinished(std::function<void()> finished) { cueFinished_ = std::move(finished); }
  void OnTuneBlock(std::function<void(std::uint8_t* stream, int bytes)> block) { tuneBlock_ = std::move(block); }
  void OnActivity(std::function<void()> activity) { activity_ = std::move(activity); }

  // Opens audio with SDL's default driver. A driver named in SDL_AUDIODRIVER that
  // opens counts as a device; the silent ones SDL falls back to on its own do not,
  // and the output is closed again: with no device nothing is mixed for nobody.
  // Returns whether there is a device.
  bool Start();
  bool HasDevice() const { return hasDevice_; }
  // After a start that found no device: lets go of the driver (which joins its
  // device-watch thread, so it is done where nobody waits for it).
  void ReleaseUnused();
  // Lets go of SDL audio for good; with nothing playing.
  void Shut();

  // Opening and closing the output, and playing on it, hold this.
  std::mutex& Lock() { return lock_; }
  // Call with Lock held: opens the output again if it was closed for idling.
  bool EnsureOpen() { return open_ || Open(); }
  bool IsOpen() const { return open_; }
  // Halts everything and closes the output, open or not.
  void Close();

  // Something played: the output stays open for a while.
  void Touch();
  // When the output has been idle long enough to close.
  Clock::time_point CloseDue() const { return Clock::time_point(Clock::duration(lastActivity_.load())) + idleClose_; }
  // Closes the output unless a cue still plays or a tune is loaded, in which case
  // the idle time starts again. True when the output is closed.
  bool CloseIfIdle(bool tuneLoaded);

  // The output's sample format, for decoding cues to it.
  struct Format {
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    bool operator==(const Format&) const = default;
  };
  static Format CurrentFormat();
  // The open output's channels, without asking the mixer (for the audio thread).
  static int CurrentChannels() { return channels_; }

 private:
  bool Open();
  static void ChannelFinished(int channel);
  static void TuneBlock(void*, std::uint8_t* stream, int bytes);

  inline static std::atomic<SdlOutput*> current_{nullptr};  // for the mixer's callbacks
  inline static std::atomic<int> channels_{kChannels};

  const Clock::duration idleClose_;
  std::function<void()> cueFinished_;
  std::function<void(std::uint8_t*, int)> tuneBlock_;
  std::function<void()> activity_;
  bool hasDevice_ = false;  // set once by Start
  std::mutex lock_;
  std::atomic<bool> open_{false};
  std::atomic<Clock::rep> lastActivity_{Clock::now().time_since_epoch().count()};
};

}  // namespace tavro
