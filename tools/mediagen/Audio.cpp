#include "Audio.h"

#include "music/Music.h"
#include "sounds/Sounds.h"
#include "sounds/Wave.h"

namespace tavro::media {

std::vector<std::uint8_t> MakeWave(std::string_view fileName) {
  const synth::Buffer samples = MakeSound(fileName);
  if (samples.empty()) return {};
  return EncodeWave(samples);
}

std::vector<std::uint8_t> MakeMidi(int track) { return MakeTune(track); }

}  // namespace tavro::media
