// The sound effects in the program directories: 16-bit PCM that decodes, is
// audible, clean at its ends, normalised without clipping, and as long as the
// moment it accompanies allows (synchronous cues stop the game while they play).

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/VolumeContent.h"
#include "engine/GameTables.h"
#include "tests/media/AudioWaveReader.h"
#include "tools/mediagen/Audio.h"
#include "tools/mediagen/MediaList.h"

namespace tavro::media {
namespace {

namespace fs = std::filesystem;
using namespace audiocheck;

Bytes ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct LengthRule {
  std::string_view name;  // lower case
  double shortest;
  double longest;
};

// Seconds each sound may last. Hard drops and removed letters block or repeat
// during play, so they must be quick; jingles and theme sounds are heard whole.
const LengthRule kLengths[] = {
    {"boxhit.wav", 0.05, 0.25},   {"clearbox.wav", 0.09, 0.2}, {"sbomb2.wav", 0.03, 0.1},
    {"click.wav", 0.01, 0.15},    {"rotate.wav", 0.05, 0.3},   {"pellimar.wav", 1.7, 2.3},
    {"level2.wav", 2.0, 3.0},     {"animals.wav", 1.5, 3.0},   {"city.wav", 1.5, 3.0},
    {"nature.wav", 1.5, 3.0},     {"egypt.wav", 1.5, 3.0},     {"ocean.wav", 1.5, 3.0},
    {"history.wav", 1.5, 3.0},    {"western.wav", 1.5, 3.0},   {"myth.wav", 1.5, 3.0},
    {"tech.wav", 1.5, 3.0},       {"sports.wav", 1.5, 3.0},    {"work.wav", 1.5, 3.0},
    {"places.wav", 1.5, 3.0},
};
constexpr LengthRule kOtherCues = {"", 0.05, 2.2};

LengthRule RuleFor(std::string_view file) {
  for (const LengthRule& rule : kLengths) {
    if (rule.name == Lower(file)) return rule;
  }
  return kOtherCues;
}

std::vector<std::string> WaveFiles(const VolumeContent& volume) {
  std::vector<std::string> names;
  for (const MediaFile& f : ProgramFiles(volume)) {
    if (f.kind == Kind::Wave) names.push_back(f.name);
  }
  return names;
}

struct Program {
  const VolumeContent& volume;
  fs::path directory;
};

std::vector<Program> Programs() { return {{Volume1(), TAVRO_DIR_1}, {Volume2(), TAVRO_DIR_2}}; }

TEST(SoundFiles, EveryCueAndThemeSoundIsListedOnceForEachProgram) {
  for (const Program& program : Programs()) {
    const std::vector<std::string> files = WaveFiles(program.volume);
    EXPECT_EQ(files.size(), 29u);
    for (std::string_view cue : cue::kSharedCueFiles) {
      EXPECT_EQ(std::count_if(files.begin(), files.end(), [&](const std::string& f) { return Lower(f) == Lower(cue); }), 1)
          << cue;
    }
    for (const ThemeContent& theme : program.volume.themes) {
      EXPECT_EQ(std::count(files.begin(), files.end(), std::string(theme.sound)), 1) << theme.sound;
    }
  }
}

TEST(SoundFiles, DecodeAsAudibleCleanPcmOfFittingLength) {
  for (const Program& program : Programs()) {
    for (const std::string& name : WaveFiles(program.volume)) {
      SCOPED_TRACE(program.directory / name);
      const WaveData wave = ReadWave(ReadFileBytes(program.directory / name));
      ASSERT_TRUE(wave.ok) << wave.error;
      EXPECT_EQ(wave.format, 1);
      EXPECT_EQ(wave.bits, 16);
      EXPECT_TRUE(wave.rate == 22050 || wave.rate == 44100) << wave.rate;

      const LengthRule rule = RuleFor(name);
      EXPECT_GE(wave.Seconds(), rule.shortest);
      EXPECT_LE(wave.Seconds(), rule.longest);

      const Level level = Measure(wave.samples);
      EXPECT_GT(Decibels(level.rms), -30.0) << "too quiet to hear over the music";
      // Normalised on the peak, or, for dense sounds, on their loudness.
      EXPECT_TRUE(Decibels(level.peak) >= -4.0 || Decibels(level.rms) >= -17.0)
          << "not normalised: peak " << Decibels(level.peak) << " dB, RMS " << Decibels(level.rms) << " dB";
      EXPECT_LT(level.peak, 32767.0 / 32768.0) << "clipped";
      EXPECT_LT(std::fabs(level.mean), 0.005) << "DC offset";
      // Starting or stopping away from zero clicks.
      EXPECT_LT(std::fabs(wave.samples.front()), 0.01);
      EXPECT_LT(std::fabs(wave.samples.back()), 0.01);
    }
  }
}

TEST(SoundFiles, RemovedLetterChimeIsHeardWithinItsAnimationFrame) {
  // The chime restarts every 0.09 s frame: what comes later is cut off.
  const WaveData wave = ReadWave(ReadFileBytes(fs::path(TAVRO_DIR_1) / "ClearBox.wav"));
  ASSERT_TRUE(wave.ok) << wave.error;
  const std::size_t frame = static_cast<std::size_t>(0.09 * wave.rate);
  const double early = Measure(wave.samples, 0, frame).rms;
  const double all = Measure(wave.samples).rms;
  const double earlyShare = early * early * frame / (all * all * static_cast<double>(wave.samples.size()));
  EXPECT_GT(earlyShare, 0.9);
}

TEST(SoundFiles, SharedCuesAreTheSameInBothPrograms) {
  for (std::string_view cue : cue::kSharedCueFiles) {
    const Bytes one = ReadFileBytes(fs::path(TAVRO_DIR_1) / cue);
    const Bytes two = ReadFileBytes(fs::path(TAVRO_DIR_2) / cue);
    EXPECT_FALSE(one.empty()) << cue;
    EXPECT_EQ(one, two) << cue;
  }
}

TEST(SoundGeneration, GivesTheBytesOfTheBuildEveryTime) {
  // A second generation in another process (this one) must match the build's files byte for byte.
  for (const Program& program : Programs()) {
    for (const std::string& name : WaveFiles(program.volume)) {
      EXPECT_EQ(MakeWave(name), ReadFileBytes(program.directory / name)) << name;
    }
  }
}

TEST(SoundGeneration, MatchesNamesWithoutRegardToCaseAndKnowsNoOthers) {
  EXPECT_EQ(MakeWave("LEVEL2.WAV"), MakeWave("level2.wav"));
  EXPECT_EQ(MakeWave("Pellimar.wav"), MakeWave("pellimar.wav"));
  EXPECT_FALSE(MakeWave("Level2.wav").empty());
  EXPECT_TRUE(MakeWave("Missing.wav").empty());
  EXPECT_TRUE(MakeWave("").empty());
  EXPECT_TRUE(MakeWave("level2.wa").empty());
}

}  // namespace
}  // namespace tavro::media
