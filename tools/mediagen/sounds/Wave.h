// RIFF/WAVE encoding of synthesised sound.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mediagen/sounds/Synth.h"

namespace tavro::media {

// 16-bit PCM mono at synth::kRate; samples are clamped to [-1, 1].
std::vector<std::uint8_t> EncodeWave(const synth::Buffer& samples);

}  // namespace tavro::media
