#pragma once
// The game's notice lines and its dedication, the same in both volumes: the
// start-up window's last two lines, the about box's two notice lines and the
// message behind the hidden corner of the main window.

#include <string_view>

namespace tavro::credits {

inline constexpr std::string_view kStartupNotice = "Copyright \u00A9 1997";
inline constexpr std::string_view kStartupMaker = "Pellimar Software";

inline constexpr std::string_view kAboutNotice = "Copyright \u00A9 1997 Pellimar Software";
inline constexpr std::string_view kAboutRights = "All Rights Reserved";

inline constexpr std::string_view kDedication =
    "For Grandma Tess, who taught us our first words and never lost a game of them.";

}  // namespace tavro::credits
