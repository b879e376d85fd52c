// Damaged, cut-off and wrongly sized pictures count as missing, so the game draws
// its stand-ins instead of black.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include <QBuffer>
#include <QImage>

#include "engine/GameTables.h"
#include "engine/MediaFiles.h"
#include "tests/support/FileFaults.h"
#include "uikit/Pictures.h"

namespace tavro::testing {
namespace {

namespace fs = std::filesystem;

// Saves the picture through Qt into an in-memory buffer and returns the encoded file bytes, so
// cases can write whole files or cut them short with substr.
std::string Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes.toStdString();
}

// Pixels vary with position so the encoded data is not uniform; pixel (2, 3) is (14, 33, 200).
QImage Pattern(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 200));
  return picture;
}

class PictureFiles : public ::testing::Test {
 protected:
  PictureFiles() {
    // Process id plus test name keeps concurrent runs and separate tests from sharing a folder.
    dir = fs::temp_directory_path() / ("tavro-pictures-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~PictureFiles() override { fs::remove_all(dir); }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  fs::path dir;
};

TEST_F(PictureFiles, DamagedOrMisfitPicturesLoadAsMissing) {
  // Sized by the same constants the game uses for these pictures, so between a loading case and a
  // failing one only the cut or the size changes.
  const std::string strip = Encoded(Pattern(files::kTilesWidth, files::kTilesHeight), "BMP");
  const std::string field = Encoded(Pattern(kFieldWidth, kFieldHeight), "BMP");
  struct Case {
    const char* name;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"Tiles.bmp", strip, true},
      {"GS2-3.bmp", field, true},
      {"Tavro.bmp", field, true},
      {"title.bmp", Encoded(Pattern(40, 30), "BMP"), true},  // no fixed size
      {"Go.ico", Encoded(Pattern(32, 32), "ICO"), true},
      // Cut off: the header is whole, the pixels stop early.
      {"Tiles.bmp", strip.substr(0, strip.size() - 1), false},
      {"Tiles.bmp", strip.substr(0, strip.size() / 2), false},
      {"GS1-1.bmp", field.substr(0, 60), false},
      {"title.bmp", Encoded(Pattern(40, 30), "BMP").substr(0, 1000), false},
      {"Tiles.bmp", strip.substr(0, 20), false},
      // Whole, but not the size the game draws them at.
      {"tiles.BMP", Encoded(Pattern(files::kTilesWidth - 16, files::kTilesHeight), "BMP"), false},
      {"GS5-6.bmp", Encoded(Pattern(kFieldWidth, kFieldHeight - 1), "BMP"), false},
      {"Tavro.bmp", strip, false},
      {"Tiles.bmp", "not a picture at all", false},
      {"Tiles.bmp", "", false},
  };
  for (const Case& c : cases) {
    // Emptied before each case so a file left by an earlier case cannot be found instead.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Put(c.name, c.bytes);
    const QImage picture = LoadQImage(dir, c.name);
    // On failure the message names the file and its byte count, since several cases share a name.
    EXPECT_EQ(!picture.isNull(), c.loads) << c.name << ", " << c.bytes.size() << " bytes";
  }
}

TEST_F(PictureFiles, AFifoNamedLikeAPictureNeitherHangsNorLoads) {
  // A FIFO opened for reading blocks until some writer opens it, so a loader that simply opens the
  // file would wait for ever.
  ASSERT_EQ(::mkfifo((dir / "Tiles.bmp").c_str(), 0644), 0);
  // The lambda yields an empty string only when LoadQImage returns a null image.
  EXPECT_EQ(InChild([&] { return LoadQImage(dir, "Tiles.bmp").isNull() ? "" : "loaded"; }), "");
}

}  // namespace
}  // namespace tavro::testing
