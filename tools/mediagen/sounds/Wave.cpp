/*
 * Packs a sample buffer into a complete in-memory WAVE file: a 44-byte RIFF header describing
 * 16-bit mono PCM at synth::kRate, followed by the little-endian samples.
 */
#include "tools/mediagen/sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tavro::media {

namespace {

// Writes the value little-endian, least significant byte first, as RIFF needs.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> EncodeWave(const synth::Buffer& samples) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after this field: the 36 remaining header bytes plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, static_cast<std::uint32_t>(synth::kRate));
  // Byte rate is 44100 × 2 = 88200 bytes per second.
  Put32(out, static_cast<std::uint32_t>(synth::kRate) * kBlockAlign);
  Put16(out, kBlockAlign);
  Put16(out, kBits);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // Samples are scaled by 32767 and rounded, so ±1.0 becomes ±32767; going through int16 stores
    // negatives as two's complement, so −1.0 is written as the bytes 01 80.
    const double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
  }
  return out;
}

}  // namespace tavro::media
