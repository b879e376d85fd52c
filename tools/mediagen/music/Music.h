// The game's twenty background tunes.
#pragma once

#include <cstdint>
#include <vector>

namespace tavro::media {

inline constexpr int kTuneCount = 20;

// The Standard MIDI File of tune `track` (0..19); empty for any other number.
std::vector<std::uint8_t> MakeTune(int track);

}  // namespace tavro::media
