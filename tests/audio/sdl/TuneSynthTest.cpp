// The game's own synthesiser settings against the mixer's defaults (reverb,
// chorus, 256 voices, fourth-order interpolation) that the tunes were voiced on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sdl/TuneSynth.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

constexpr int kRate = 44100;
const std::filesystem::path kSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// Load takes the MIDI file's bytes as a string.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

SynthSettings MixerDefaults() {
  SynthSettings settings;
  settings.sampleRate = kRate;
  settings.gain = 0.3;  // the mixer's 1.2 at the quarter music volume the game used
  settings.reverb = true;
  settings.chorus = true;
  settings.polyphony = 256;
  settings.interpolation = 4;
  settings.loadSamplesWhenUsed = false;
  return settings;
}

// The whole piece with its tail, in the audio thread's blocks.
std::vector<std::int16_t> Render(const SynthSettings& settings, const Bytes& midi) {
  // Returns an empty recording if the synthesiser or the piece fails to load; the caller's
  // ASSERT_FALSE(empty) reports that.
  auto synth = TuneSynth::Create(settings, kSoundFont);
  if (!synth || !synth->Load(Text(midi))) return {};
  synth->Play();
  // 2048 interleaved stereo frames per block, hence 4096 samples.
  std::vector<std::int16_t> out, block(2 * 2048);
  // Caps rendering at 60 s: 60 × 44100 / 2048 is 1291 blocks.
  for (int i = 0; i < 60 * kRate / 2048; ++i) {
    // The block is appended before the loop breaks, so the block in which the end is reported
    // stays in the recording.
    const bool ended = synth->Mix(block.data(), 2048);
    out.insert(out.end(), block.begin(), block.end());
    if (ended) break;
  }
  return out;
}

// dB RMS of each `frames`-long window of stereo samples.
std::vector<double> Levels(const std::vector<std::int16_t>& samples, std::size_t frames) {
  std::vector<double> levels;
  // The stride is 2 × frames because the samples are interleaved stereo; a partial last window is
  // dropped.
  for (std::size_t i = 0; i + 2 * frames <= samples.size(); i += 2 * frames) {
    double sum = 0;
    for (std::size_t j = i; j < i + 2 * frames; ++j) sum += double(samples[j]) * samples[j];
    // Mean square over full scale squared is power, and 10·log10 turns it into dB. The 1e-12 keeps
    // silence at a finite -120 dB.
    levels.push_back(10 * std::log10(sum / (2.0 * frames) / (32768.0 * 32768.0) + 1e-12));
  }
  return levels;
}

// Note onsets, in 10 ms windows: a rise of 3 dB over the window before, above
// -50 dB, at least 60 ms after the last onset.
std::vector<int> Onsets(const std::vector<std::int16_t>& samples) {
  // 44100 / 100 = 441 frames, or 10 ms per window.
  const auto levels = Levels(samples, kRate / 100);
  std::vector<int> onsets;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    // Starts at 1 because each window is compared with the one before it. More than 5 windows
    // since the last onset means at least 60 ms between them.
    if (levels[i] > -50 && levels[i] - levels[i - 1] > 3 && (onsets.empty() || int(i) - onsets.back() > 5))
      onsets.push_back(int(i));
  }
  return onsets;
}

class TuneSynthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body.
    if (!std::filesystem::exists(kSoundFont)) GTEST_SKIP() << "no General MIDI soundfont";
  }
};

TEST_F(TuneSynthTest, GameSettingsKeepEachSecondsLevelAndEveryNote) {
  const Bytes piece = MidiPiece(8.0);
  const auto before = Render(MixerDefaults(), piece);
  const auto now = Render(GameSynthSettings(kRate), piece);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(now.empty());

  // One-second windows, compared second by second.
  const auto secondsBefore = Levels(before, kRate), secondsNow = Levels(now, kRate);
  ASSERT_GE(secondsNow.size(), 8u);
  for (std::size_t s = 0; s < std::min(secondsBefore.size(), secondsNow.size()); ++s) {
    // Seconds quieter than -50 dB are skipped.
    if (secondsBefore[s] < -50) continue;  // the last of the tail
    EXPECT_NEAR(secondsNow[s], secondsBefore[s], 1.0) << "second " << s;
  }
  const auto onsetsBefore = Onsets(before), onsetsNow = Onsets(now);
  EXPECT_EQ(onsetsNow.size(), 16u) << "a note each half second";
  EXPECT_EQ(onsetsBefore.size(), 16u);
  for (int at : onsetsBefore) {
    // Each reference onset must be matched within 2 windows, that is 20 ms.
    const bool found = std::any_of(onsetsNow.begin(), onsetsNow.end(), [at](int o) { return std::abs(o - at) <= 2; });
    EXPECT_TRUE(found) << "the note at " << at * 10 << " ms";
  }
}

TEST_F(TuneSynthTest, PauseHoldsThePieceAndItsEndIsReportedOnceAfterTheTail) {
  auto synth = TuneSynth::Create(GameSynthSettings(kRate), kSoundFont);
  ASSERT_TRUE(synth);
  EXPECT_FALSE(synth->Load("RIFF not a tune")) << "bytes that are no MIDI file";
  ASSERT_TRUE(synth->Load(Text(MidiPiece(1.2))));
  // The block is filled with 1s, so `silent` only passes once Mix has overwritten every sample
  // with zero.
  std::vector<std::int16_t> block(2 * 1024, 1);
  const auto silent = [&] { return std::all_of(block.begin(), block.end(), [](std::int16_t s) { return s == 0; }); };
  // A piece that is loaded but not played mixes silence and reports no end.
  EXPECT_FALSE(synth->Mix(block.data(), 1024));
  EXPECT_TRUE(silent()) << "loaded is not playing";

  synth->Play();
  int blocks = 0;
  // 20 × 1024 / 44100 ≈ 0.46 s.
  for (; blocks < 20; ++blocks) synth->Mix(block.data(), 1024);  // about 0.46 s
  EXPECT_FALSE(silent());
  synth->Pause();
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(synth->Mix(block.data(), 1024));
    ASSERT_TRUE(silent()) << "paused";
  }
  synth->Play();
  int ends = 0, endBlock = 0;
  // `blocks` continues from 20 and the 100 paused blocks are not counted, so block indices measure
  // playing time only, about 9.3 s in all.
  for (; blocks < 400; ++blocks) {
    if (synth->Mix(block.data(), 1024)) {
      ++ends;
      endBlock = blocks;
    }
  }
  EXPECT_EQ(ends, 1);
  // Adding 1 counts the end-reporting block itself; for example, block 59 gives 60 × 1024 / 44100
  // ≈ 1.39 s.
  const double endSeconds = (endBlock + 1) * 1024.0 / kRate;
  EXPECT_GE(endSeconds, 1.2) << "not before the piece's length";
  EXPECT_LT(endSeconds, 1.2 + 3.0) << "the release tail is short";
  EXPECT_TRUE(silent());
}

}  // namespace
}  // namespace tavro::testing
