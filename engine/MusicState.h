#pragma once
// Which tune the music device holds: its file and the track counter that picks
// the next one.

#include <cstdint>
#include <string>

namespace tavro {

struct MusicState {
  std::string MusicFile;
  std::int16_t MusicTrack = 0;
};

}  // namespace tavro
