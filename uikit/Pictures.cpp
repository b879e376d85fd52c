#include "uikit/Pictures.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "engine/GameTables.h"
#include "engine/MediaFiles.h"
#include "base/Files.h"
#include "uikit/Fonts.h"

namespace tavro {

namespace {

// Decoding never allocates more than this for one picture.
constexpr int kMaxDecodeMegabytes = 64;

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
    width = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Little(bytes, 18, 4)))));
    height = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Little(bytes, 22, 4)))));
    bits = Little(bytes, 28, 2);
    compression = Little(bytes, 30, 4);
    imageSize = Little(bytes, 34, 4);
  }
  constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
  std::uint64_t pixelBytes = 0;
  if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
    const std::uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    pixelBytes = rowBytes * height;
  } else if (compression == kRle8 || compression == kRle4) {
    pixelBytes = imageSize;
  }
  return pixelsAt + pixelBytes <= bytes.size();
}

}  // namespace

QImage DecodePicture(std::string_view bytes) {
  if (bytes.empty() || !BitmapComplete(bytes)) return {};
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

QImage LoadQImage(const std::filesystem::path& directory, std::string_view name) {
  const FileBytes file = ReadFileBytes(FindNoCase(directory, name), kMaxPictureBytes);
  if (file.state != FileState::Read || file.truncated) return {};
  QImage picture = DecodePicture(file.bytes);
  const auto needed = NeededSize(name);
  if (needed && picture.size() != *needed) return {};
  return picture;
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
  return QImage(reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(),
                image.Width() * 4, QImage::Format_ARGB32);
}

namespace {

struct TileLook {
  const char* text;
  QRgb face;
  QRgb ink;
};

TileLook LookOf(int n) {
  if (n <= 26) return {nullptr, qRgb(236, 212, 150), qRgb(60, 30, 0)};
  switch (n) {
    case kImageGlass: return {"#", qRgb(170, 220, 255), qRgb(0, 60, 140)};
    case kImageGlassShattered: return {"*", qRgb(220, 240, 255), qRgb(0, 60, 140)};
    case kImageLava: return {"^", qRgb(255, 140, 0), qRgb(120, 0, 0)};
    case kImageLavaBurning: return {"^", qRgb(255, 40, 0), qRgb(255, 255, 0)};
    case kImageClearFrame1: return {"", qRgb(255, 255, 120), qRgb(0, 0, 0)};
    case kImageClearFrame2: return {"", qRgb(255, 255, 255), qRgb(0, 0, 0)};
    case kImageScatterBomb: return {"+", qRgb(60, 60, 60), qRgb(255, 220, 0)};
    case kImageWild: return {"?", qRgb(200, 120, 255), qRgb(255, 255, 255)};
    case kImageEraser: return {"!", qRgb(255, 170, 200), qRgb(120, 0, 40)};
    case kImageHyphen: return {"-", qRgb(236, 212, 150), qRgb(60, 30, 0)};
    case kImageRowBomb: return {"=", qRgb(40, 40, 40), qRgb(255, 80, 80)};
    default: return {"", qRgb(192, 192, 192), qRgb(0, 0, 0)};
  }
}

void Bevel(QPainter& painter, const QRect& r, QRgb face) {
  painter.fillRect(r, QColor(face));
  const QColor light = QColor(face).lighter(150), dark = QColor(face).darker(170);
  painter.setPen(light);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(dark);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

QImage StandInTiles() {
  QImage strip(files::kTilesWidth, files::kTilesHeight, QImage::Format_ARGB32);
  strip.fill(Qt::black);
  QPainter painter(&strip);
  QFont font = SansFont(8, true);
  font.setPixelSize(11);
  painter.setFont(font);
  for (int n = 1; n <= kTileImageCount; ++n) {
    const QRect cell(kCell * (n - 1), 0, kCell, kCell);
    const TileLook look = LookOf(n);
    Bevel(painter, cell, look.face);
    painter.setPen(QColor(look.ink));
    const QString text = look.text ? QString(look.text) : QString(QChar('A' + n - 1));
    painter.drawText(cell, Qt::AlignCenter, text);
  }
  return strip;
}

QImage StandInGo(bool pressed) {
  QImage go(kGoSize, kGoSize, QImage::Format_ARGB32);
  go.fill(Qt::transparent);
  QPainter painter(&go);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(pressed ? QColor(0, 120, 0) : QColor(0, 190, 0));
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawEllipse(QRectF(1.5, 1.5, kGoSize - 3, kGoSize - 3));
  QFont font = SansFont(8, true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(pressed ? 1 : 0, pressed ? 1 : 0, kGoSize, kGoSize), Qt::AlignCenter, "GO");
  return go;
}

QImage StandInPanel(int width, int height, const QString& caption, QRgb colour) {
  QImage panel(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
  QPainter painter(&panel);
  Bevel(painter, panel.rect(), colour);
  QFont font = SansFont(14, true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(panel.rect(), Qt::AlignCenter | Qt::TextWordWrap, caption);
  return panel;
}

}  // namespace tavro
