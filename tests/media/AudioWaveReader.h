// Reading back the game's WAV files in the checks: the format fields and the
// samples as numbers in [-1, 1], with every channel mixed to one.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tavro::media::audiocheck {

// Filled by ReadWave. samples holds one value per frame, the average of its channels scaled into
// [-1, 1).
struct WaveData {
  bool ok = false;
  std::string error;
  int format = 0;  // 1 = PCM
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<double> samples;

  // Frames divided by the sample rate. It is 0 when no rate was read.
  double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Little-endian read with no bounds check. The caller must make sure at + 3 is inside the buffer.
inline std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

inline std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Checks the RIFF header and that the RIFF size equals the file size minus 8, then walks the
// chunks. A fmt chunk must come before data. Each data chunk is decoded into samples and sets ok,
// so a later data chunk replaces an earlier one. For example, stereo frames of 16384 and -16384
// average to 0.0.
inline WaveData ReadWave(const std::vector<std::uint8_t>& bytes) {
  WaveData wave;
  auto fail = [&](const std::string& why) {
    wave.error = why;
    return wave;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return fail("not a RIFF/WAVE file");
  }
  if (Le32(bytes, 4) != bytes.size() - 8) return fail("RIFF size does not match the file");
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
    const std::uint32_t size = Le32(bytes, at + 4);
    if (at + 8 + size > bytes.size()) return fail("chunk '" + id + "' runs past the end");
    if (id == "fmt ") {
      if (size < 16) return fail("fmt chunk too short");
      wave.format = Le16(bytes, at + 8);
      wave.channels = Le16(bytes, at + 10);
      wave.rate = static_cast<int>(Le32(bytes, at + 12));
      wave.bits = Le16(bytes, at + 22);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return fail("data before fmt");
      if (wave.format != 1 || wave.bits != 16 || wave.channels < 1) return fail("not 16-bit PCM");
      // The frame count rounds down, so a partial last frame is ignored.
      const std::size_t frames = size / (2u * static_cast<unsigned>(wave.channels));
      wave.samples.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        double sum = 0.0;
        for (int c = 0; c < wave.channels; ++c) {
          sum += static_cast<std::int16_t>(Le16(bytes, at + 8 + (i * static_cast<unsigned>(wave.channels) + static_cast<unsigned>(c)) * 2));
        }
        wave.samples[i] = sum / wave.channels / 32768.0;
      }
      wave.ok = true;
    }
    // Each chunk is padded to an even length, so an odd size skips one extra byte.
    at += 8 + size + (size & 1u);
  }
  if (!wave.ok) return fail("no data chunk");
  return wave;
}

struct Level {
  double rms = 0.0;
  double peak = 0.0;
  double mean = 0.0;
};

// Measures the half-open range [from, to), with to clamped to the sample count. An empty range
// gives all zeros.
inline Level Measure(const std::vector<double>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  Level level;
  to = std::min(to, samples.size());
  if (from >= to) return level;
  double squares = 0.0;
  for (std::size_t i = from; i < to; ++i) {
    squares += samples[i] * samples[i];
    level.mean += samples[i];
    level.peak = std::max(level.peak, samples[i] < 0 ? -samples[i] : samples[i]);
  }
  const double n = static_cast<double>(to - from);
  level.rms = std::sqrt(squares / n);
  level.mean /= n;
  return level;
}

// The floor of 1e-9 turns silence into -180 dB instead of taking the log of zero.
inline double Decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

}  // namespace tavro::media::audiocheck
