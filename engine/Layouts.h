#pragma once
// The start-up window's outer width in twips on a display of 12 twips per pixel.
// Kept in StartupWidth, it selects the windows' smaller layouts.

namespace tavro {

inline constexpr int kSmallLayoutWidth = 2928;

}  // namespace tavro
