#include "Audio.h"

namespace tavro::media {

std::vector<std::uint8_t> MakeWave(std::string_view) { return {}; }

std::vector<std::uint8_t> MakeMidi(int) { return {}; }

}
