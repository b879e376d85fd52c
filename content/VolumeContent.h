#pragma once
// Everything that differs between the two volumes: theme names, word tables,
// captions and the volume's own file names. Each program links exactly one
// volume's definition; tools and tests may link both.

#include <array>
#include <string_view>

namespace tavro {

inline constexpr int kThemeCount = 6;
inline constexpr int kLevelCount = 10;
inline constexpr int kWordSlots = 6;

struct ThemeContent {
  std::string_view name;           // "Animals"
  std::string_view sound;          // theme sound played when the theme is chosen
  std::string_view topTenFile;     // "An.dat"
  std::string_view topTenCaption;  // "Word Top Ten - Animals Theme"
  // words[level - 1][slot - 1]; an empty view is an empty slot
  std::array<std::array<std::string_view, kWordSlots>, kLevelCount> words;
};

struct VolumeContent {
  int number;                        // 1 or 2
  std::string_view programName;      // executable and program directory name
  std::string_view caption;          // main window and dialog caption
  std::string_view howToPlayMenu;    // caption of the How to Play item
  std::string_view aboutMenu;        // caption of the About item
  std::string_view aboutCaption;     // caption of the about box
  std::string_view savedGameHeader;  // first item of a saved game
  std::string_view launchingLine;    // first line of the start-up text
  std::string_view titleSubtitle;    // line under the game's name on the title picture
  bool newGameClearsMusicFileName;   // New Game hands the empty tune name to the music device
  std::array<ThemeContent, kThemeCount> themes;

  const ThemeContent& Theme(int theme) const { return themes.at(theme - 1); }
};

const VolumeContent& Volume1();
const VolumeContent& Volume2();

}  // namespace tavro
