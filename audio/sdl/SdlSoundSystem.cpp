#include "audio/sdl/SdlSoundSystem.h"

#include <condition_variable>
#include <mutex>

#include "audio/MusicDevice.h"
#include "audio/sdl/SdlOutput.h"
#include "audio/sdl/TuneWorker.h"

namespace tavro {

namespace {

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

class SdlSoundSystem : public SoundSystem {
 public:
  SdlSoundSystem(std::filesystem::path programDir, std::function<void()> alert, std::chrono::milliseconds idleClose,
                 CueWaiter waitUntil)
      : programDir_(std::move(programDir)), output_(idleClose),
        cues_(output_, programDir_, std::move(alert), std::move(waitUntil)), tunes_(output_) {
    output_.OnCueFinished([this] { cues_.Finished(); });
    output_.OnTuneBlock([this](std::uint8_t* stream, int bytes) { tunes_.Mix(stream, bytes); });
    output_.OnActivity([this] { tunes_.Wake(); });
    tunes_.Run([this] { return Start(); });
  }

  ~SdlSoundSystem() override {
    AwaitStart();
    tunes_.Stop();
    music_.reset();
    tunes_.FreeTune();
    if (output_.IsOpen()) output_.Close();
    cues_.Forget();
    output_.Shut();
  }

  void PlayCue(std::string_view file, CueMode mode) override {
    AwaitStart();
    if (output_.HasDevice()) {
      cues_.Play(file, mode);
    } else {
      cues_.Time(file, mode);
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
    return output_.HasDevice();
  }

 private:
  // Opening a device can take a tenth of a second, and failing to takes longer,
  // so it runs on the worker beside the program's own start-up. True when there
  // is a device.
  bool Start() {
    const bool device = output_.Start();
    if (device) {
      music_ = std::make_unique<MusicDevice>(programDir_, std::make_unique<SdlMusicBackend>(tunes_));
    } else {
      // No sound card (or its driver failed): the game plays on in silence, and
      // nothing is mixed or synthesised for nobody.
      music_ = std::make_unique<MusicDevice>(programDir_, std::make_unique<SilentMusicBackend>());
    }
    {
      std::lock_guard lock(start_);
      started_ = true;
    }
    startedCv_.notify_all();
    output_.ReleaseUnused();
    return device;
  }

  void AwaitStart() const {
    std::unique_lock lock(start_);
    startedCv_.wait(lock, [this] { return started_; });
  }

  const std::filesystem::path programDir_;
  SdlOutput output_;
  CuePlayer cues_;
  TuneWorker tunes_;

  // Set once by the start-up, read after AwaitStart.
  std::unique_ptr<MusicDevice> music_;
  mutable std::mutex start_;
  mutable std::condition_variable startedCv_;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<SoundSystem> CreateSdlSoundSystem(const std::filesystem::path& programDir,
                                                  std::function<void()> alert, std::chrono::milliseconds idleClose,
                                                  CueWaiter waitUntil) {
  return std::make_unique<SdlSoundSystem>(programDir, std::move(alert), idleClose, std::move(waitUntil));
}

}  // namespace tavro
