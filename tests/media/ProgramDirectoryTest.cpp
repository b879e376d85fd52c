// Every file of the one list is in each program directory and is what the game
// expects of it: a picture of its size that is not one flat colour, an icon with
// its sizes and transparent surround, a sound, a tune, a well-formed data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include <unistd.h>

#include <QImage>
#include <QImageReader>

#include "content/VolumeContent.h"
#include "base/Files.h"
#include "tools/mediagen/MediaList.h"

namespace tavro::media {
namespace {

namespace fs = std::filesystem;

// Pairs a volume's content description with the directory its files must be in. The volume is held
// by reference, so it must stay valid for as long as the Program is used.
struct Program {
  const VolumeContent& volume;
  fs::path directory;
};

// Volume 1 goes with TAVRO_DIR_1 and volume 2 with TAVRO_DIR_2. GenerationIsDeterministic counts
// through this order to match each volume with its scratch subdirectory "1" or "2".
std::vector<Program> Programs() { return {{Volume1(), TAVRO_DIR_1}, {Volume2(), TAVRO_DIR_2}}; }

// Reads the whole file as raw bytes through stream iterators. A file that cannot be opened gives
// an empty result, not an error, so each caller's minimum-size assertion is what reports it.
Bytes ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Stops as soon as `enough` different pixel values are seen, so a varied picture costs only a few
// pixels. The result is the smaller of the real count and `enough`: a two-colour image with
// enough=16 gives 2.
int DistinctColours(const QImage& image, int enough) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      colours.insert(image.pixel(x, y));
      if (static_cast<int>(colours.size()) >= enough) return enough;
    }
  }
  return static_cast<int>(colours.size());
}

// Checks the file's header bytes before decoding it, so a file Qt can read but that is not a plain
// BMP is still caught.
void CheckBitmap(const MediaFile& file, const fs::path& path) {
  const Bytes bytes = ReadBytes(path);
  ASSERT_GE(bytes.size(), 54u) << file.name;
  EXPECT_EQ(bytes[0], 'B') << file.name;
  EXPECT_EQ(bytes[1], 'M') << file.name;
  // In a BMP header the bits-per-pixel field starts at byte 28; 24 means three bytes per pixel and
  // no palette.
  EXPECT_EQ(bytes[28], 24) << file.name << " is not a 24-bit bitmap";
  QImageReader reader(QString::fromStdString(path.string()));
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << file.name << ": " << reader.errorString().toStdString();
  EXPECT_EQ(image.width(), file.width) << file.name;
  EXPECT_EQ(image.height(), file.height) << file.name;
  // A broken painter leaves a flat or nearly empty picture.
  EXPECT_GE(DistinctColours(image, 16), 16) << file.name << " is (nearly) one flat colour";
}

void CheckIcon(const MediaFile& file, const fs::path& path) {
  QImageReader reader(QString::fromStdString(path.string()), "ico");
  // The number of images must equal the number of listed sizes. The loop below then pairs the
  // images in file order with iconSizes in list order, so the two orders must agree.
  ASSERT_EQ(reader.imageCount(), static_cast<int>(file.iconSizes.size())) << file.name;
  for (int size : file.iconSizes) {
    // The image is converted to ARGB32 so that qAlpha reads the real transparency at the corner
    // and the middle.
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << file.name;
    EXPECT_EQ(image.width(), size) << file.name;
    EXPECT_EQ(image.height(), size) << file.name;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << file.name << " " << size << ": corner not transparent";
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << file.name << " " << size << ": middle not opaque";
    EXPECT_GE(DistinctColours(image, 16), 16) << file.name << " " << size;
    // Moves on to the next image, so the next listed size is compared with the next image in the
    // file.
    reader.jumpToNextImage();
  }
}

// The tables as shipped: ten invented players, best first, as the game writes them.
void CheckStartingTable(const std::string& name, const std::vector<std::string>& lines) {
  // Thirty lines make ten entries of three lines each: player name, points and a tag.
  ASSERT_EQ(lines.size(), 30u) << name;
  // The score is a space, then a number without a leading zero that ends in 000, such as " 12000".
  // The tag is " 0-1" through " 0-10".
  const std::regex score(" [1-9][0-9]*000");
  const std::regex tag(" 0-([1-9]|10)");
  long previous = -1;
  for (std::size_t entry = 0; entry < 10; ++entry) {
    const std::string& player = lines[entry * 3];
    EXPECT_FALSE(player.empty()) << name;
    EXPECT_LE(player.size(), 10u) << name << ": " << player;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(player[0]))) << player;
    for (std::size_t i = 1; i < player.size(); ++i) {
      EXPECT_FALSE(std::isupper(static_cast<unsigned char>(player[i]))) << player;
    }
    const std::string& points = lines[entry * 3 + 1];
    ASSERT_TRUE(std::regex_match(points, score)) << name << ": '" << points << "'";
    // std::stol skips the leading space. Each score must be strictly below the one before, so two
    // equal scores fail.
    const long value = std::stol(points);
    if (previous >= 0) {
      EXPECT_LT(value, previous) << name << ": scores not in descending order";
    }
    previous = value;
    EXPECT_TRUE(std::regex_match(lines[entry * 3 + 2], tag)) << name << ": '" << lines[entry * 3 + 2] << "'";
  }
}

// An ASSERT inside this helper ends only the current file's check; the caller's loop goes on to
// the remaining files.
void CheckFile(const MediaFile& file, const fs::path& directory) {
  const fs::path path = directory / file.name;
  ASSERT_TRUE(fs::is_regular_file(path)) << path << " is missing";
  switch (file.kind) {
    case Kind::Bitmap:
      CheckBitmap(file, path);
      break;
    case Kind::Icon:
      CheckIcon(file, path);
      break;
    case Kind::Wave: {
      const Bytes bytes = ReadBytes(path);
      // 44 bytes is the size of a WAV header. "RIFF" is at offset 0 and "WAVE" at offset 8, with
      // the chunk size in bytes 4 to 7.
      ASSERT_GE(bytes.size(), 44u) << file.name;
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << file.name;
      EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE") << file.name;
      break;
    }
    case Kind::Midi: {
      const Bytes bytes = ReadBytes(path);
      // A MIDI file begins with a 14-byte "MThd" header chunk.
      ASSERT_GE(bytes.size(), 14u) << file.name;
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd") << file.name;
      break;
    }
    case Kind::TopTenTable:
    case Kind::Settings:
      // Player data: the game may have rewritten it since; it must still be readable.
      EXPECT_TRUE(ReadTextLines(path)) << file.name;
      break;
  }
}

TEST(ProgramDirectory, HoldsEveryListedFileInWorkingOrder) {
  for (const Program& program : Programs()) {
    // Tags every failure with the directory, because both volumes list many of the same file
    // names.
    SCOPED_TRACE(program.directory.string());
    for (const MediaFile& file : ProgramFiles(program.volume)) CheckFile(file, program.directory);
  }
}

TEST(ProgramDirectory, ListNamesEachFileOnceIgnoringCase) {
  for (const Program& program : Programs()) {
    std::set<std::string> seen;
    for (const MediaFile& file : ProgramFiles(program.volume)) {
      std::string folded = file.name;
      // Names are lowered before comparing, so two names that differ only in case count as one
      // file and fail here.
      for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(seen.insert(folded).second) << file.name << " listed twice";
    }
  }
}

TEST(ProgramDirectory, ShipsTenPlayersPerThemeAndEverySoundOn) {
  for (const Program& program : Programs()) {
    for (const MediaFile& file : ProgramFiles(program.volume)) {
      // file.lines() is the content the list holds for the file, not what is on disk now. The game
      // may have rewritten the disk copy since.
      if (file.kind == Kind::TopTenTable) {
        CheckStartingTable(file.name, file.lines());
      } else if (file.kind == Kind::Settings) {
        EXPECT_EQ(file.lines(), std::vector<std::string>{"1,1,0"});
      }
    }
  }
}

// Same bytes every build: a fresh run into empty directories gives exactly the
// files the build put into the program directories; the data files start as shipped.
TEST(ProgramDirectory, GenerationIsDeterministic) {
  // The scratch directory is named after the process id, so runs side by side do not share it.
  // Leftovers from an earlier run are removed first.
  const fs::path scratch = fs::temp_directory_path() / ("tavro-mediagen-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  // Both paths are quoted and all output is discarded. The generator must exit with status 0.
  const std::string command = std::string("\"") + MEDIAGEN_PATH + "\" \"" + (scratch / "1").string() + "\" \"" +
                              (scratch / "2").string() + "\" > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int index = 1;
  for (const Program& program : Programs()) {
    const fs::path fresh = scratch / std::to_string(index++);
    for (const MediaFile& file : ProgramFiles(program.volume)) {
      const Bytes made = ReadBytes(fresh / file.name);
      // A fresh settings file is exactly one line ending in CR LF.
      if (file.kind == Kind::Settings) {
        EXPECT_EQ(std::string(made.begin(), made.end()), "1,1,0\r\n");
      } else if (file.kind == Kind::TopTenTable) {
        const auto lines = ReadTextLines(fresh / file.name);
        ASSERT_TRUE(lines) << file.name;
        EXPECT_EQ(*lines, file.lines()) << file.name;
        // Thirty LFs and thirty CRs: each of the 30 lines ends in CR LF, and no bare CR or LF is
        // present.
        EXPECT_EQ(std::count(made.begin(), made.end(), '\n'), 30) << file.name;
        EXPECT_EQ(std::count(made.begin(), made.end(), '\r'), 30) << file.name;
      } else if (!file.playerData) {
        EXPECT_TRUE(made == ReadBytes(program.directory / file.name)) << file.name << " differs between runs";
      }
    }
  }
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace tavro::media
