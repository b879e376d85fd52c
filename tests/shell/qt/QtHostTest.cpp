// The Qt host's pictures: a damaged tile strip gives the stand-in tiles, so the
// game stays playable, and a damaged background the field's grey.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QBuffer>
#include <QImage>

#include "engine/GameTables.h"
#include "engine/MediaFiles.h"
#include "shell/qt/QtHost.h"
#include "tests/support/SilentSoundSystem.h"
#include "uikit/Pictures.h"
#include "uikit/StandIns.h"

namespace tavro::testing {
namespace {

namespace fs = std::filesystem;

// A BMP of the given size, cut off `missing` bytes before its end.
std::string CutOffBmp(int width, int height, std::size_t missing) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes.toStdString().substr(0, bytes.size() - missing);
}

TEST(QtHostPictures, CutOffTileStripGivesTheStandInTilesAndCutOffBackgroundTheGrey) {
  const fs::path dir = fs::temp_directory_path() / ("tavro-host-pictures-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "Tiles.bmp", std::ios::binary) << CutOffBmp(files::kTilesWidth, files::kTilesHeight, 600);
  const std::string field = CutOffBmp(kFieldWidth, kFieldHeight, 0);
  std::ofstream(dir / "GS1-1.bmp", std::ios::binary) << field.substr(0, field.size() / 3);

  SilentSoundSystem sound;
  QtHost host(dir, sound);
  EXPECT_EQ(host.LoadPicture(files::kTiles), ToImage(StandInTiles()));
  EXPECT_TRUE(host.LoadPicture("GS1-1.bmp").Empty()) << "the field shows its grey";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tavro::testing
