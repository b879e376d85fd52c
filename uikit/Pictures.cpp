/*
 * Turns picture files into Qt images and converts between QImage and the engine's Image.
 * LoadQImage reads the bytes with a size cap and passes them to PictureFromBytes. That decodes
 * through DecodePicture, then rejects a picture whose size differs from the one NeededSize fixes
 * for its name. DecodePicture first runs BitmapComplete, a header-only check for truncated BMP
 * pixel data, then decodes with Qt under an allocation limit. ToImage copies pixels; AsQImage and
 * AsOpaqueQImage wrap the engine's buffer without copying.
 */
#include "uikit/Pictures.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QBuffer>
#include <QImageReader>

#include "engine/Geometry.h"
#include "engine/MediaFiles.h"
#include "base/Files.h"

namespace tavro {

namespace {

// Decoding never allocates more than this for one picture.
constexpr int kMaxDecodeMegabytes = 64;

// With an empty suffix the name must equal the prefix; otherwise it must start with the prefix,
// end with the suffix and have at least one character between them.
struct FixedSize {
  std::string_view prefix;  // of the name, without regard to case
  std::string_view suffix;
  int width;
  int height;
};

// The level backgrounds are "GS<group>-<theme>.bmp".
constexpr FixedSize kFixedSizes[] = {
    {files::kTiles, "", files::kTilesWidth, files::kTilesHeight},
    {files::kThemeCompleted, "", kFieldWidth, kFieldHeight},
    {"GS", ".bmp", kFieldWidth, kFieldHeight},
};

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Reads `count` bytes at `at` as a little-endian number: bytes 0x10,0x02 with count 2 give 0x0210.
// Callers check the length first.
std::uint32_t Little(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// False for a bitmap whose pixel data ends before its header says it should.
// Other formats, and bitmaps whose size the header does not tell, pass.
bool BitmapComplete(std::string_view bytes) {
  constexpr std::size_t kFileHeader = 14;
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return true;
  // Thirty bytes cover the file header plus the core header's size, width, height and bit-count
  // fields.
  if (bytes.size() < kFileHeader + 16) return false;
  const std::uint64_t pixelsAt = Little(bytes, 10, 4);
  const std::uint32_t infoSize = Little(bytes, kFileHeader, 4);
  std::uint64_t width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
  if (infoSize == 12) {  // the old core header: 16-bit sizes
    width = Little(bytes, 18, 2);
    height = Little(bytes, 20, 2);
    bits = Little(bytes, 24, 2);
  } else {
    if (bytes.size() < kFileHeader + 24) return false;
    // Width and height are signed 32-bit values, and a negative height marks a top-down bitmap, so
    // their magnitudes are used.
    width = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Little(bytes, 18, 4)))));
    height = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Little(bytes, 22, 4)))));
    bits = Little(bytes, 28, 2);
    compression = Little(bytes, 30, 4);
    imageSize = Little(bytes, 34, 4);
  }
  constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
  std::uint64_t pixelBytes = 0;
  if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
    // Rows pad to 4 bytes: width 10 at 24 bits is 240 bits, and (240 + 31) / 32 * 4 gives 32 bytes
    // per row.
    const std::uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    pixelBytes = rowBytes * height;
  } else if (compression == kRle8 || compression == kRle4) {
    // Compressed data has no size fixed by its dimensions, so the header's image size is used; any
    // other compression adds no pixel bytes to the check.
    pixelBytes = imageSize;
  }
  return pixelsAt + pixelBytes <= bytes.size();
}

}  // namespace

QImage DecodePicture(std::string_view bytes) {
  if (bytes.empty() || !BitmapComplete(bytes)) return {};
  // fromRawData wraps the caller's bytes without copying, so they must live until the local reader
  // has finished.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kMaxDecodeMegabytes);
  QImage picture;
  if (!reader.read(&picture) || picture.isNull()) return {};
  // A decoder may deliver a picture and still note an error.
  if (reader.error() != QImageReader::UnknownError) return {};
  return picture;
}

std::optional<QSize> NeededSize(std::string_view name) {
  for (const FixedSize& fixed : kFixedSizes) {
    const std::size_t ends = fixed.prefix.size() + fixed.suffix.size();
    const bool exact = fixed.suffix.empty();
    if (exact ? SameNoCase(name, fixed.prefix)
              : name.size() > ends && SameNoCase(name.substr(0, fixed.prefix.size()), fixed.prefix) &&
                    SameNoCase(name.substr(name.size() - fixed.suffix.size()), fixed.suffix))
      return QSize(fixed.width, fixed.height);
  }
  return std::nullopt;
}

QImage PictureFromBytes(std::string_view name, std::string_view bytes) {
  QImage picture = DecodePicture(bytes);
  const auto needed = NeededSize(name);
  if (needed && picture.size() != *needed) return {};
  return picture;
}

QImage LoadQImage(const std::filesystem::path& directory, std::string_view name) {
  const FileBytes file = ReadFileBytes(FindShipped(directory, name), kMaxPictureBytes);
  // A file cut off at kMaxPictureBytes is refused rather than decoded in part.
  if (file.state != FileState::Read || file.truncated) return {};
  return PictureFromBytes(name, file.bytes);
}

Image ToImage(const QImage& picture) {
  if (picture.isNull()) return {};
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  Image image(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y)
    std::memcpy(image.Pixels().data() + static_cast<std::size_t>(y) * argb.width(), argb.constScanLine(y),
                static_cast<std::size_t>(argb.width()) * 4);
  return image;
}

QImage AsQImage(const Image& image) {
  if (image.Empty()) return {};
  // The view has a stride of width times 4 bytes and shares the engine's buffer.
  return QImage(reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(),
                image.Width() * 4, QImage::Format_ARGB32);
}

QImage AsOpaqueQImage(const Image& image) {
  if (image.Empty()) return {};
  // RGB32 ignores the alpha byte, so painting copies the pixels instead of blending them.
  return QImage(reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(),
                image.Width() * 4, QImage::Format_RGB32);
}

}  // namespace tavro
