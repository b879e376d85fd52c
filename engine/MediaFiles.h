#pragma once
// Names of the picture, music and data files each program opens from its own
// directory. Names are matched without regard to letter case.

#include <string>
#include <string_view>

namespace tavro::files {

// The 37 tile images side by side in one strip, 16 x 16 each, image n at x = 16 (n - 1).
inline constexpr std::string_view kTiles = "Tiles.bmp";
inline constexpr int kTilesWidth = 37 * 16;
inline constexpr int kTilesHeight = 16;

inline constexpr std::string_view kGoIcon = "Go.ico";
inline constexpr std::string_view kGoPressedIcon = "Go2.ico";
inline constexpr std::string_view kThemeCompleted = "Tavro.bmp";
inline constexpr std::string_view kThemeForm = "Levels.bmp";
inline constexpr std::string_view kGameBackground = "Back1.bmp";
inline constexpr std::string_view kTitle = "title.bmp";
inline constexpr std::string_view kLogo = "Logo.dat";
inline constexpr std::string_view kGameOver = "GameOver.bmp";
inline constexpr std::string_view kStartup = "Startup.bmp";
inline constexpr std::string_view kRadio = "Radio.bmp";
inline constexpr std::string_view kRadioDisabled = "Radiodis.bmp";
inline constexpr std::string_view kPause = "Pause.bmp";
inline constexpr std::string_view kTopTenBackground = "TopTen.bmp";
inline constexpr std::string_view kProgramIcon = "Tavro.ico";
inline constexpr std::string_view kSettings = "game.dat";
inline constexpr std::string_view kHelp = "TAVRO.HLP";
inline constexpr std::string_view kOrder = "Order.txt";

// "GS<group>-<theme>.bmp", the background of a level.
inline std::string LevelBackground(int group, int theme) {
  return "GS" + std::to_string(group) + "-" + std::to_string(theme) + ".bmp";
}
// "level<theme>.bmp", a theme's picture on the theme form.
inline std::string ThemePicture(int theme) { return "level" + std::to_string(theme) + ".bmp"; }
// "Midi<n>.mid"
inline std::string TrackFile(int track) { return "Midi" + std::to_string(track) + ".mid"; }

}  // namespace tavro::files
