// The game's sound effects: the shared cues and the theme sounds of both volumes.
#pragma once

#include <string_view>
#include <vector>

#include "tools/mediagen/sounds/Synth.h"

namespace tavro::media {

// Every sound file the generator knows, in its own spelling.
const std::vector<std::string_view>& SoundNames();

// The finished samples of a sound by file name, matched without regard to case;
// empty for a name that is not a sound of the game.
synth::Buffer MakeSound(std::string_view fileName);

}  // namespace tavro::media
