#include "engine/Image.h"

#include <algorithm>

namespace tavro {

Image::Image(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

std::uint32_t Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Image::Set(int x, int y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void Image::Fill(int x, int y, int width, int height, std::uint32_t color) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
  for (int row = y0; row < y1; ++row)
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x0,
              pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x1, color);
}

void Image::CopyFrom(const Image& source, int sx, int sy, int width, int height, int dx, int dy) {
  // Clip against the source, then against this image, keeping the offsets paired.
  if (sx < 0) { dx -= sx; width += sx; sx = 0; }
  if (sy < 0) { dy -= sy; height += sy; sy = 0; }
  if (dx < 0) { sx -= dx; width += dx; dx = 0; }
  if (dy < 0) { sy -= dy; height += dy; dy = 0; }
  width = std::min({width, source.width_ - sx, width_ - dx});
  height = std::min({height, source.height_ - sy, height_ - dy});
  if (width <= 0 || height <= 0) return;
  for (int row = 0; row < height; ++row) {
    auto from = source.pixels_.begin() + static_cast<std::ptrdiff_t>(sy + row) * source.width_ + sx;
    std::copy(from, from + width, pixels_.begin() + static_cast<std::ptrdiff_t>(dy + row) * width_ + dx);
  }
}

Image Image::Crop(int x, int y, int width, int height) const {
  Image block(width, height, 0);
  block.CopyFrom(*this, x, y, width, height, 0, 0);
  return block;
}

}  // namespace tavro
