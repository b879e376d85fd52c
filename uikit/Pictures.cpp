#include "uikit/Pictures.h"

#include <cstring>

#include "engine/MediaFiles.h"
#include "base/Files.h"

namespace tavro {

QImage LoadQImage(const std::filesystem::path& directory, std::string_view name) {
  const auto path = FindNoCase(directory, name);
  QImage picture;
  if (!picture.load(QString::fromStdString(path.string()))) return {};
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

QImage AsOpaqueQImage(const Image& image) {
  if (image.Empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(),
                image.Width() * 4, QImage::Format_RGB32);
}

}  // namespace tavro
