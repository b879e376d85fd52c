/*
 * Converts scale factors to and from their text, and picks the factor and the environment Qt
 * starts with.
 */
#include "shell/DisplayScale.h"

#include <cmath>

namespace tavro {

namespace {

constexpr const char* kAuto = "auto";

}  // namespace

std::optional<double> ParseScale(std::string_view text) {
  if (text == kAuto) return kDesktopScale;
  if (!text.empty() && (text.back() == 'x' || text.back() == 'X')) text.remove_suffix(1);
  // Matching against ScaleText keeps parsing and printing in step: "1.50" is refused.
  for (double factor : kScaleFactors)
    if (text == ScaleText(factor)) return factor;
  return std::nullopt;
}

std::string ScaleText(double factor) {
  if (factor == kDesktopScale) return kAuto;
  if (factor == std::floor(factor)) return std::to_string(static_cast<int>(factor));
  // For 1.5: the whole part "1", then lround(15) % 10 = 5, giving "1.5".
  return std::to_string(static_cast<int>(factor)) + "." + std::to_string(static_cast<int>(std::lround(factor * 10)) % 10);
}

double ChooseScale(std::optional<double> commandLine, std::string_view remembered) {
  if (commandLine) return *commandLine;
  return ParseScale(remembered).value_or(kDesktopScale);
}

double LargestFittingScale(int width, int height, int areaWidth, int areaHeight) {
  double best = kScaleFactors[0];
  // The factors rise, so the last one that fits wins: 800 by 600 in 1920 by 1080 fits at 1.5 (1200
  // by 900) but not at 2 (1600 by 1200).
  for (double factor : kScaleFactors)
    if (width * factor <= areaWidth && height * factor <= areaHeight) best = factor;
  return best;
}

std::vector<std::pair<std::string, std::string>> ScaleEnvironment(double factor) {
  if (factor == kDesktopScale) return {};
  // The desktop's own factor would multiply with ours; its font DPI would
  // size text apart from the windows.
  return {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_SCALE_FACTOR", ScaleText(factor)}, {"QT_FONT_DPI", "96"}};
}

}  // namespace tavro
