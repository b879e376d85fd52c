// A picture file of any bytes: it decodes to nothing, or to a picture whose pixels
// were all in the file; a picture the game needs at one size is that size or
// nothing, and converts to the engine's pixels whole.

#include <cstdint>
#include <string_view>

#include <QImage>

#include "engine/MediaFiles.h"
#include "fuzz/FuzzCheck.h"
#include "uikit/Pictures.h"

namespace {

constexpr std::string_view kNames[] = {tavro::files::kTiles, "GS3-4.bmp", tavro::files::kTitle};

std::uint32_t Little32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const QImage picture = DecodePicture(bytes);
  if (!picture.isNull()) {
    FUZZ_CHECK(picture.width() > 0 && picture.height() > 0);
    // An uncompressed bitmap of 24 or 32 bits decodes only when all its rows are there.
    if (size >= 54 && bytes.substr(0, 2) == "BM" && Little32(bytes, 14) >= 40 && Little32(bytes, 30) == 0) {
      const std::uint32_t bits = Little32(bytes, 28) & 0xFFFF;
      if (bits == 24 || bits == 32) {
        const std::uint64_t row = (static_cast<std::uint64_t>(picture.width()) * bits + 31) / 32 * 4;
        FUZZ_CHECK(Little32(bytes, 10) + row * static_cast<std::uint64_t>(picture.height()) <= size);
      }
    }
    const Image pixels = ToImage(picture);
    FUZZ_CHECK(pixels.Width() == picture.width() && pixels.Height() == picture.height());
  }
  for (std::string_view name : kNames) {
    const QImage fitted = PictureFromBytes(name, bytes);
    const auto needed = NeededSize(name);
    FUZZ_CHECK(fitted.isNull() || !needed || fitted.size() == *needed);
    FUZZ_CHECK(fitted.isNull() == (picture.isNull() || (needed && picture.size() != *needed)));
  }
  return 0;
}
