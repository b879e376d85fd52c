#pragma once
// How large the game's windows are drawn: 1, 1.5, 2 or 3 times their designed
// size. The player may choose a factor (on the command line, remembered in the
// preferences); otherwise the desktop's own scale applies.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro {

inline constexpr double kScaleFactors[] = {1.0, 1.5, 2.0, 3.0};
// The choice "follow the desktop".
inline constexpr double kDesktopScale = 0.0;

// "1", "1.5", "2" or "3" (an "x" after the number is allowed) give that factor,
// "auto" gives kDesktopScale; anything else nullopt.
std::optional<double> ParseScale(std::string_view text);
// The text ParseScale reads back: "2", "1.5", "auto".
std::string ScaleText(double factor);

// The factor for this run: the command line's, else the remembered one, else the
// desktop's. A remembered text that does not parse counts as not chosen.
double ChooseScale(std::optional<double> commandLine, std::string_view remembered);

// The largest factor at which a design of `width` x `height` fits into the
// area; 1 when not even that fits.
double LargestFittingScale(int width, int height, int areaWidth, int areaHeight);

// The environment Qt reads at start-up to draw every window at `factor` device
// pixels per designed pixel, text included; nothing for kDesktopScale, where
// Qt follows the desktop by itself.
std::vector<std::pair<std::string, std::string>> ScaleEnvironment(double factor);

}  // namespace tavro
