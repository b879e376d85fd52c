/*
 * Writes BMP and ICO files byte by byte into a Bytes buffer, using two little-endian writers and
 * one shared info-header writer. EncodeBmp emits the file header, the info header and padded
 * 24-bit rows. EncodeIco first builds each image's entry, made of an info header, 32-bit rows and
 * an AND mask, in a separate buffer. It needs those buffers because the directory written before
 * the entries must hold each entry's size and file offset.
 */
#include "tools/mediagen/pictures/ImageFiles.h"

#include <stdexcept>

namespace tavro::media {

namespace {

// Little-endian, low byte first: 0x1234 gives 0x34 then 0x12; bits above 16 are dropped.
void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first, so the whole 32-bit value comes out little-endian: 0x00000036 gives 36 00 00 00.
void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// BITMAPINFOHEADER; icons store the colour and mask rows together, hence `rows`.
void PutInfoHeader(Bytes& out, int width, int rows, int bitsPerPixel, std::uint32_t imageBytes) {
  // The header's own byte count, which is also the 40 in the 54-byte offset used by EncodeBmp.
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(rows));
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(bitsPerPixel));
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  // Zero colour-table counts: no palette follows.
  Put32(out, 0);
  Put32(out, 0);
}

}  // namespace

Bytes EncodeBmp(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded to 16.
  const int rowBytes = (width * 3 + 3) & ~3;
  const auto imageBytes = static_cast<std::uint32_t>(rowBytes * height);

  Bytes out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  // The file size is the 14-byte file header plus the 40-byte info header (54), plus the pixel
  // data.
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  Put32(out, 54);
  PutInfoHeader(out, width, height, 24, imageBytes);
  // Rows are written bottom-up, as a positive height in the header means, with each pixel in blue,
  // green, red order.
  for (int y = height - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      out.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
      out.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
      out.push_back(static_cast<std::uint8_t>(qRed(line[x])));
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

Bytes EncodeIco(const std::vector<QImage>& images) {
  std::vector<Bytes> entries;
  for (const QImage& source : images) {
    // Straight rather than premultiplied ARGB, so the stored colour bytes are not darkened by
    // their alpha.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    // A bad image throws before anything is returned, so one bad image fails the whole call.
    if (size < 1 || size > 256 || image.height() < 1 || image.height() > 256) {
      throw std::invalid_argument("icon images must be 1 to 256 pixels on a side");
    }
    const int width = image.width();
    const int height = image.height();
    // One bit per pixel, each row padded to 32 bits: width 48 gives (79 / 32) * 4 = 8 bytes.
    const int maskRowBytes = ((width + 31) / 32) * 4;
    const auto imageBytes = static_cast<std::uint32_t>(width * height * 4 + maskRowBytes * height);
    Bytes entry;
    // The height is doubled because this header covers the colour rows and the mask rows together;
    // entries carry no file header.
    PutInfoHeader(entry, width, height * 2, 32, imageBytes);
    for (int y = height - 1; y >= 0; --y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        entry.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
        entry.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
        entry.push_back(static_cast<std::uint8_t>(qRed(line[x])));
        entry.push_back(static_cast<std::uint8_t>(qAlpha(line[x])));
      }
    }
    // The AND mask: set where the pixel is transparent, for readers without alpha.
    for (int y = height - 1; y >= 0; --y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      Bytes row(static_cast<std::size_t>(maskRowBytes), 0);
      for (int x = 0; x < width; ++x) {
        // Bit 7 is the leftmost pixel: x = 10 sets byte 1, bit 0x20.
        if (qAlpha(line[x]) < 128) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
      entry.insert(entry.end(), row.begin(), row.end());
    }
    entries.push_back(std::move(entry));
  }

  Bytes out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, static_cast<unsigned>(images.size()));
  // The first entry starts after the 6-byte header and a 16-byte record per image: three images
  // give 54.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(images[i].width() & 0xFF));  // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(images[i].height() & 0xFF));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, static_cast<std::uint32_t>(entries[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const Bytes& entry : entries) out.insert(out.end(), entry.begin(), entry.end());
  return out;
}

}  // namespace tavro::media
