/*
 * MakeWave synthesises a sound's samples and encodes them as WAV; MakeMidi passes the track
 * straight to MakeTune.
 */
#include "tools/mediagen/Audio.h"

#include "tools/mediagen/music/Music.h"
#include "tools/mediagen/sounds/Sounds.h"
#include "tools/mediagen/sounds/Wave.h"

namespace tavro::media {

std::vector<std::uint8_t> MakeWave(std::string_view fileName) {
  const synth::Buffer samples = MakeSound(fileName);
  // A name that gives no samples gives no bytes.
  if (samples.empty()) return {};
  return EncodeWave(samples);
}

std::vector<std::uint8_t> MakeMidi(int track) { return MakeTune(track); }

}  // namespace tavro::media
