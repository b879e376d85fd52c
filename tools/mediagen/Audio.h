// Sound effects and music of the game, synthesised when the game is built.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavro::media {
// The bytes of the WAV file (16-bit PCM) of a cue or theme sound, by file name (case-insensitive).
std::vector<std::uint8_t> MakeWave(std::string_view fileName);
// The bytes of the Standard MIDI File "Midi<track>.mid", track 0..19.
std::vector<std::uint8_t> MakeMidi(int track);
}
