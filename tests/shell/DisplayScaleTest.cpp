/*
 * Checks the scale helpers: ParseScale and ScaleText convert the accepted factors to and from
 * text, ChooseScale settles which source decides, LargestFittingScale fits a factor to a screen
 * area, and ScaleEnvironment gives Qt's variables for a factor.
 */
#include <gtest/gtest.h>

#include "shell/DisplayScale.h"

namespace tavro::testing {
namespace {

TEST(DisplayScale, ReadsTheFourFactorsAndAutoAndWritesThemBack) {
  for (double factor : {1.0, 1.5, 2.0, 3.0, kDesktopScale}) EXPECT_EQ(ParseScale(ScaleText(factor)), factor);
  EXPECT_EQ(ScaleText(1.5), "1.5");
  EXPECT_EQ(ScaleText(2), "2");
  EXPECT_EQ(ScaleText(kDesktopScale), "auto");
  EXPECT_EQ(ParseScale("2x"), 2.0);
  // Only exact spellings count: "2x" is taken, while "2.0", "1.50", " 2" and "AUTO" are refused.
  for (const char* bad : {"", "x", "0", "2.0", "2.5", "4", "-1", "AUTO", " 2", "1.50"})
    EXPECT_EQ(ParseScale(bad), std::nullopt) << bad;
}

TEST(DisplayScale, CommandLineBeatsTheRememberedChoiceWhichBeatsTheDesktop) {
  // A remembered text that does not parse falls back to kDesktopScale, as an empty one does.
  EXPECT_EQ(ChooseScale(3.0, "2"), 3.0);
  EXPECT_EQ(ChooseScale(kDesktopScale, "2"), kDesktopScale);
  EXPECT_EQ(ChooseScale(std::nullopt, "1.5"), 1.5);
  EXPECT_EQ(ChooseScale(std::nullopt, ""), kDesktopScale);
  EXPECT_EQ(ChooseScale(std::nullopt, "huge"), kDesktopScale);
}

TEST(DisplayScale, LargestFactorThatFitsTheArea) {
  struct Case {
    int areaWidth, areaHeight;
    double factor;
  };
  // The main window's client area, 640 x 463.
  const Case cases[] = {
      {640, 463, 1.0},   {959, 694, 1.0},  {960, 695, 1.5},   {1280, 926, 2.0},
      {1920, 1080, 2.0}, {1920, 1389, 3.0}, {3840, 2160, 3.0}, {320, 200, 1.0},
  };
  // For 640 × 463, 1.5 needs 960 × 694.5, so 959 × 694 stays at 1; 3 needs 1389 rows, so 1920 ×
  // 1080 gets 2; a smaller area still gets 1.
  for (const Case& c : cases)
    EXPECT_EQ(LargestFittingScale(640, 463, c.areaWidth, c.areaHeight), c.factor) << c.areaWidth << "x" << c.areaHeight;
}

TEST(DisplayScale, ChosenFactorReplacesTheDesktopsInQtsEnvironment) {
  // Desktop scale sets nothing; a fixed factor turns off Qt's high-DPI scaling and pins font DPI
  // at 96.
  EXPECT_TRUE(ScaleEnvironment(kDesktopScale).empty());
  const auto environment = ScaleEnvironment(1.5);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_SCALE_FACTOR", "1.5"}, {"QT_FONT_DPI", "96"}};
  EXPECT_EQ(environment, expected);
}

}  // namespace
}  // namespace tavro::testing
