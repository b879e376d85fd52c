// The real sound system on SDL's silent drivers: "dummy" plays in real time into
// nowhere, "disk" records the mixed output to a file that the tests read back.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "audio/sdl/SdlSoundSystem.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Asks SDL for an audio driver, below the environment, for the life of the
// object: the program's own choice when SDL_AUDIODRIVER is not set.
class ScopedDriverHint {
 public:
  explicit ScopedDriverHint(const char* driver) { SDL_SetHint(SDL_HINT_AUDIODRIVER, driver); }
  ~ScopedDriverHint() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
  ScopedDriverHint(const ScopedDriverHint&) = delete;
  ScopedDriverHint& operator=(const ScopedDriverHint&) = delete;
};

// The disk driver's recording: 16-bit stereo samples at 44100 Hz.
std::vector<std::int16_t> Recording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
  return samples;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <typename F>
double Timed(F&& action) {
  const auto start = Clock::now();
  action();
  return Seconds(Clock::now() - start);
}

class SdlSoundTest : public ::testing::Test {
 protected:
  // Whatever the caller's environment chose, each test starts from SDL's own
  // default driver and sets what it needs on top.
  ScopedEnv noDriver{"SDL_AUDIODRIVER", nullptr};
  ScopedEnv noDiskFile{"SDL_DISKAUDIOFILE", nullptr};
  TempDir dir;
  int alerts = 0;

  SdlSoundTest() {
    WriteFile(dir / "Long.wav", Wave(1.0, 440, 0.5));
    WriteFile(dir / "SHORT.WAV", Wave(0.4, 1000, 0.2));
    WriteFile(dir / "Broken.wav", Bytes{'R', 'I', 'F', 'F', 1, 2, 3});
    WriteFile(dir / "Midi1.mid", MidiPiece(1.2));
  }
  std::unique_ptr<SoundSystem> Open(std::chrono::milliseconds idleClose = 3s) {
    return CreateSdlSoundSystem(dir.path(), [this] { ++alerts; }, idleClose);
  }
};

TEST_F(SdlSoundTest, AsyncCueReturnsAtOnceAndSyncCueWaitsForItsEnd) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto sound = Open();
  // Well short of the cue's one second, with room for a busy machine opening the device.
  EXPECT_LT(Timed([&] { sound->PlayCue("Long.wav", CueMode::Async); }), 0.6);
  // The synchronous cue cuts the long one off and then blocks for its own 0.4 s.
  const double sync = Timed([&] { sound->PlayCue("short.wav", CueMode::Sync); });
  EXPECT_GE(sync, 0.9 * 0.4);
  EXPECT_LT(sync, 0.4 + 1.5);
  EXPECT_EQ(alerts, 0);
}

// The program hands in a waiter that answers the window system; a cue played to
// its end must wait through it, with and without an output device.
TEST_F(SdlSoundTest, SyncCueWaitsThroughTheGivenWaiterForItsLength) {
  for (const bool withDevice : {true, false}) {
    const char* driver = withDevice ? "dummy" : "no-such-driver";
    std::optional<ScopedEnv> chosen;
    std::optional<ScopedDriverHint> failing;
    if (withDevice) chosen.emplace("SDL_AUDIODRIVER", "dummy");
    if (!withDevice) failing.emplace(driver);
    std::vector<double> waitedFor;  // seconds from the call to the wait's end
    Clock::time_point called;
    auto sound = CreateSdlSoundSystem(dir.path(), [] {}, 3s, [&](Clock::time_point until) {
      waitedFor.push_back(Seconds(until - called));
      std::this_thread::sleep_until(until);
    });
    ASSERT_EQ(sound->HasOutputDevice(), withDevice);
    called = Clock::now();
    sound->PlayCue("Long.wav", CueMode::Async);
    sound->PlayCue("Missing.wav", CueMode::Sync);
    EXPECT_TRUE(waitedFor.empty()) << driver << ": only a cue that plays to its end waits";
    called = Clock::now();
    sound->PlayCue("Short.wav", CueMode::Sync);
    ASSERT_EQ(waitedFor.size(), 1u) << driver;
    EXPECT_GE(waitedFor[0], 0.9 * 0.4) << driver;
    EXPECT_LT(waitedFor[0], 0.4 + 1.0) << driver;
  }
}

TEST_F(SdlSoundTest, CueThatCannotPlayAlertsOnlyWhenAsynchronous) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto sound = Open();
  for (const char* file : {"Missing.wav", "Broken.wav", ""}) {
    alerts = 0;
    EXPECT_LT(Timed([&] { sound->PlayCue(file, CueMode::Sync); }), 0.1) << file;
    EXPECT_EQ(alerts, 0) << file;
    EXPECT_LT(Timed([&] { sound->PlayCue(file, CueMode::Async); }), 0.1) << file;
    EXPECT_EQ(alerts, 1) << file;
  }
}

TEST_F(SdlSoundTest, EachCueIsReadFromDiskOnceAndKept) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto sound = Open();
  sound->PlayCue("Short.wav", CueMode::Async);
  sound->PlayCue("Broken.wav", CueMode::Async);
  EXPECT_EQ(alerts, 1);
  // Changes on disk after the first play are not seen: nothing is read again.
  std::filesystem::remove(dir / "SHORT.WAV");
  WriteFile(dir / "Broken.wav", Wave(0.4));
  EXPECT_GE(Timed([&] { sound->PlayCue("short.WAV", CueMode::Sync); }), 0.9 * 0.4);
  sound->PlayCue("Broken.wav", CueMode::Async);
  EXPECT_EQ(alerts, 2) << "a damaged cue stays refused";

  // A FIFO named like a cue is no sound and holds nothing up.
  ASSERT_EQ(::mkfifo((dir / "Fifo.wav").c_str(), 0644), 0);
  EXPECT_LT(Timed([&] { sound->PlayCue("Fifo.wav", CueMode::Sync); }), 0.1);
}

TEST_F(SdlSoundTest, NewCueCutsOffThePlayingOne) {
  const auto recording = dir / "out.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", recording.c_str());
  {
    auto sound = Open();
    ASSERT_TRUE(sound->HasOutputDevice()) << "a driver named in SDL_AUDIODRIVER counts as a device";
    sound->PlayCue("Long.wav", CueMode::Async);  // 1 s at half scale
    std::this_thread::sleep_for(300ms);
    sound->PlayCue("Short.wav", CueMode::Sync);  // 0.4 s at a fifth of full scale
    std::this_thread::sleep_for(300ms);
  }
  // Read in 10 ms windows, classed by their peak.
  const auto samples = Recording(recording);
  constexpr std::size_t kWindow = 441 * 2;
  int longWindows = 0, shortWindows = 0, mixedWindows = 0, longAfterShort = 0;
  for (std::size_t i = 0; i + kWindow <= samples.size(); i += kWindow) {
    int peak = 0;
    for (std::size_t j = i; j < i + kWindow; ++j) peak = std::max(peak, std::abs(int(samples[j])));
    const double level = peak / 32768.0;
    if (level > 0.55) {
      ++mixedWindows;
    } else if (level > 0.35) {
      ++longWindows;
      if (shortWindows) ++longAfterShort;
    } else if (level > 0.1) {
      ++shortWindows;
    }
  }
  EXPECT_EQ(mixedWindows, 0) << "the two cues never sound together";
  EXPECT_EQ(longAfterShort, 0) << "the long cue does not come back after the short one";
  EXPECT_GT(longWindows, 10);
  EXPECT_LT(longWindows, 90) << "the long cue was cut off before its end";
  EXPECT_GE(shortWindows, 35) << "the short cue played out";
}

TEST_F(SdlSoundTest, TuneIsHeardThroughTheSoundfont) {
  const auto recording = dir / "music.raw";
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", recording.c_str());
    auto sound = Open();
    sound->MusicFileName("Midi1.mid");
    sound->MusicCommand("Open");
    sound->MusicCommand("Play");
    // The synthesiser loads beside the caller, which does not wait for it.
    std::this_thread::sleep_for(1500ms);
  }
  const auto samples = Recording(recording);
  double sum = 0;
  for (auto s : samples) sum += double(s) * s;
  const double rms = std::sqrt(sum / std::max<std::size_t>(1, samples.size())) / 32768;
  EXPECT_GT(20 * std::log10(rms + 1e-12), -50.0) << "dB RMS of a piano line: the synthesiser made sound";
}

TEST_F(SdlSoundTest, DeviceCheckCountsOnlyARealOrExplicitlyChosenDriver) {
  struct Case {
    const char* name;
    const char* environment;  // SDL_AUDIODRIVER; nullptr: not set
    const char* hint;         // what the application asked SDL for, below the environment
    bool device;
  };
  const Case cases[] = {
      {"dummy chosen explicitly", "dummy", nullptr, true},
      {"explicit driver that cannot open", "no-such-driver", nullptr, false},
      {"default driver fails", nullptr, "no-such-driver", false},
  };
  for (const auto& c : cases) {
    ScopedEnv driver("SDL_AUDIODRIVER", c.environment);
    std::optional<ScopedDriverHint> hint;
    if (c.hint) hint.emplace(c.hint);
    auto sound = Open();
    const bool device = sound->HasOutputDevice();  // the audio opens on a thread of its own
    EXPECT_EQ(device, c.device) << c.name;
    // Without a device the game still runs: cues take their time, silently.
    EXPECT_GE(Timed([&] { sound->PlayCue("Short.wav", CueMode::Sync); }), 0.9 * 0.4) << c.name;
  }
}

TEST_F(SdlSoundTest, TuneRunsOnTheSynthesiserUntilPositionReachesLength) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto sound = Open();
  sound->MusicFileName("MIDI1.MID");
  sound->MusicCommand("Open");
  ASSERT_EQ(sound->MusicLength(), 1200) << "the synthesiser took the file";
  sound->MusicCommand("Play");
  std::this_thread::sleep_for(300ms);
  sound->MusicCommand("Pause");
  const long paused = sound->MusicPosition();
  EXPECT_GE(paused, 250);
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(sound->MusicPosition(), paused);
  sound->MusicCommand("Play");
  std::this_thread::sleep_for(1100ms);
  EXPECT_EQ(sound->MusicPosition(), sound->MusicLength());
  sound->MusicCommand("CLOSE");
  EXPECT_EQ(sound->MusicLength(), 0);
}

TEST_F(SdlSoundTest, IdleOutputClosesAndOpensAgainForTheNextCue) {
  const auto recording = dir / "idle.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", recording.c_str());
  auto sound = Open(200ms);
  sound->PlayCue("Short.wav", CueMode::Sync);
  std::this_thread::sleep_for(1000ms);
  const auto closed = std::filesystem::file_size(recording);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(std::filesystem::file_size(recording), closed) << "a closed output records nothing";

  // A decoded cue outlives the closed output: it plays again with its file gone.
  std::filesystem::remove(dir / "SHORT.WAV");
  EXPECT_GE(Timed([&] { sound->PlayCue("Short.wav", CueMode::Sync); }), 0.9 * 0.4);

  // Opening again starts the recording afresh, with the new cue in it.
  sound->PlayCue("Long.wav", CueMode::Sync);
  int peak = 0;
  for (auto s : Recording(recording)) peak = std::max(peak, std::abs(int(s)));
  EXPECT_GT(peak / 32768.0, 0.35) << "the long cue was heard";
}

TEST_F(SdlSoundTest, WithoutADeviceTunesRunOnTheClockAndCuesTakeTheirTime) {
  ScopedDriverHint failing("no-such-driver");
  auto sound = Open();
  ASSERT_FALSE(sound->HasOutputDevice());
  sound->MusicFileName("Midi1.mid");
  sound->MusicCommand("Open");
  EXPECT_EQ(sound->MusicLength(), 1200) << "the length still comes from the file";
  sound->MusicCommand("Play");
  std::this_thread::sleep_for(300ms);
  EXPECT_GE(sound->MusicPosition(), 250) << "and the position from the clock, so the tunes still take turns";
  EXPECT_GE(Timed([&] { sound->PlayCue("Short.wav", CueMode::Sync); }), 0.9 * 0.4);
}

}  // namespace
}  // namespace tavro::testing
