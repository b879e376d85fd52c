// What the pictures must show, checked on the files in the program directories:
// tiles that never repeat, a calm dark well behind the tiles, five visibly
// different moods per theme, and the theme pictures under their click areas.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "content/VolumeContent.h"
#include "engine/GameTables.h"
#include "engine/MediaFiles.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

const std::vector<fs::path>& ProgramDirectories() {
  static const std::vector<fs::path> directories = {TAVRO_DIR_1, TAVRO_DIR_2};
  return directories;
}

QImage Load(const fs::path& file) {
  QImage image(QString::fromStdString(file.string()));
  return image.convertToFormat(QImage::Format_RGB32);
}

double Luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

struct Stats {
  double mean = 0, deviation = 0, brightest = 0;
  double red = 0, green = 0, blue = 0;
};

Stats Measure(const QImage& image, const QRect& area) {
  Stats s;
  double sumSquares = 0;
  const int n = area.width() * area.height();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      const double l = Luminance(c);
      s.mean += l;
      sumSquares += l * l;
      s.brightest = std::max(s.brightest, l);
      s.red += qRed(c);
      s.green += qGreen(c);
      s.blue += qBlue(c);
    }
  }
  s.mean /= n;
  s.deviation = std::sqrt(std::max(0.0, sumSquares / n - s.mean * s.mean));
  s.red /= n;
  s.green /= n;
  s.blue /= n;
  return s;
}

double ColourDistance(const Stats& a, const Stats& b) {
  return std::sqrt((a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
                   (a.blue - b.blue) * (a.blue - b.blue));
}

TEST(TileStrip, NoTwoTileImagesAreAlike) {
  const QImage strip = Load(fs::path(TAVRO_DIR_1) / files::kTiles);
  ASSERT_EQ(strip.width(), kTileImageCount * kCell);
  std::vector<QImage> tiles;
  for (int n = 1; n <= kTileImageCount; ++n) tiles.push_back(strip.copy((n - 1) * kCell, 0, kCell, kCell));
  for (int a = 0; a < kTileImageCount; ++a) {
    for (int b = a + 1; b < kTileImageCount; ++b) {
      int differing = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) differing += tiles[a].pixel(x, y) != tiles[b].pixel(x, y);
      }
      // Letters differ in a few strokes at least; special tiles in most of their pixels.
      EXPECT_GE(differing, 6) << "tile images " << a + 1 << " and " << b + 1 << " are (nearly) the same";
    }
  }
}

// The well must be calm and clearly darker than the letter tiles' faces, in
// every mood, or the letters stop reading at a glance.
TEST(LevelBackgrounds, WellIsCalmAndDarkerThanTheTiles) {
  const QImage strip = Load(fs::path(TAVRO_DIR_1) / files::kTiles);
  const Stats face = Measure(strip, QRect(2, 2, 2, 12));  // a strip of tile A's face beside its letter
  for (const fs::path& directory : ProgramDirectories()) {
    for (int group = 1; group <= 5; ++group) {
      for (int theme = 1; theme <= kThemeCount; ++theme) {
        const std::string name = files::LevelBackground(group, theme);
        const QImage image = Load(directory / name);
        const Stats well = Measure(image, QRect(kWellLeft, kWellTop, kColumns * kCell, kRows * kCell));
        EXPECT_LE(well.brightest, face.mean - 80) << name << " in " << directory;
        EXPECT_LE(well.deviation, 24) << name << " in " << directory << ": the well is too busy";
      }
    }
  }
}

// The background changes every two levels; each change must be plain to see.
TEST(LevelBackgrounds, FiveGroupsOfAThemeLookDifferent) {
  for (const fs::path& directory : ProgramDirectories()) {
    for (int theme = 1; theme <= kThemeCount; ++theme) {
      std::vector<Stats> groups;
      for (int group = 1; group <= 5; ++group) {
        const QImage image = Load(directory / files::LevelBackground(group, theme));
        groups.push_back(Measure(image, image.rect()));
      }
      for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
          EXPECT_GE(ColourDistance(groups[a], groups[b]), 15)
              << "groups " << a + 1 << " and " << b + 1 << " of theme " << theme << " in " << directory;
        }
      }
    }
  }
}

// Each click area of the theme form covers the art of its own theme.
TEST(ThemeForm, ShowsEachThemesPictureUnderItsClickArea) {
  const int lefts[] = {33, 404};
  const int tops[] = {14, 161, 307};
  for (const fs::path& directory : ProgramDirectories()) {
    const QImage form = Load(directory / files::kThemeForm);
    std::vector<Stats> pictures;
    for (int theme = 1; theme <= kThemeCount; ++theme) {
      const QImage picture = Load(directory / files::ThemePicture(theme));
      pictures.push_back(Measure(picture, picture.rect()));
    }
    for (int theme = 1; theme <= kThemeCount; ++theme) {
      const QRect pane(lefts[(theme - 1) / 3], tops[(theme - 1) % 3], 201, 119);
      const Stats shown = Measure(form, pane);
      for (int other = 1; other <= kThemeCount; ++other) {
        if (other == theme) continue;
        EXPECT_LT(ColourDistance(shown, pictures[theme - 1]), ColourDistance(shown, pictures[other - 1]))
            << "the click area of theme " << theme << " looks more like theme " << other << " in " << directory;
      }
    }
  }
}

}  // namespace
}  // namespace tavro
