#pragma once
// The numbers of play: words and speed per level, the special tiles' odds,
// the letter help, the theme rewards and the timed waits (seconds).

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Geometry.h"

namespace tavro {

// ---- Levels ----
inline constexpr std::array<int, 10> kLevelWordCounts = {3, 4, 4, 5, 4, 5, 5, 4, 5, 6};
inline constexpr std::array<int, 10> kFallIntervalMs = {900, 700, 600, 500, 500, 400, 350, 350, 300, 300};
inline constexpr std::array<int, 10> kPictureGroup = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
inline constexpr int kPointsIntervalMs = 1;
inline constexpr int kDesignFallIntervalMs = 1000;
inline constexpr std::int32_t kWordPointsStart = 3000000;
inline constexpr std::int32_t kWordPointsStep = 1000;
inline constexpr double kColumnStackBonus = 100000;
inline constexpr int kThemeCompletedLevel = 127;

// ---- Pair spawning ----
struct SpecialTileOdds {
  char tile;
  int image;
  int firstLevel;
  std::array<int, 3> box0Range;  // by difficulty 1..3
  int box1Range;
};
// In the order of the draws; a later hit overrides an earlier one.
inline constexpr std::array<SpecialTileOdds, 6> kSpecialTileOdds = {{
    {kWild, kImageWild, 1, {55, 100, 200}, 100},
    {kEraser, kImageEraser, 1, {50, 55, 90}, 55},
    {kGlass, kImageGlass, 3, {45, 55, 125}, 80},
    {kLava, kImageLava, 1, {200, 90, 70}, 90},
    {kScatterBomb, kImageScatterBomb, 4, {800, 390, 200}, 390},
    {kRowBomb, kImageRowBomb, 5, {200, 250, 550}, 250},
}};
inline constexpr int kSpecialHitBelow = 4;  // a draw from 1 to N hits when below this
inline constexpr std::array<int, 3> kHelpRange = {175, 525, 1500};
inline constexpr int kHelpHitBelow = 51;

// ---- Themes ----
inline constexpr std::array<std::string_view, 6> kRewardCodes = {
    "QKVTURNPAGE", "QKVJOKR", "QKVSWEEP", "QKVSOFT", "QKVSKIP", "QKVSCORES"};

// ---- Timed waits (seconds) ----
inline constexpr double kClearFrameWait = 0.09;
inline constexpr double kGlassWait = 0.05;
inline constexpr double kLavaWait = 0.5;
inline constexpr double kThemeCompletionWait = 5.0;
inline constexpr double kThemePresentationWait = 2.5;
inline constexpr double kIntroWait = 4.0;

}  // namespace tavro
