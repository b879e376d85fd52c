/*
 * A pixel buffer whose every write is clipped to the image and widens one damage rectangle through
 * Damaged and Rect::United. A new image starts fully damaged. TakeDamage hands the rectangle over
 * and empties it, so each change is reported once. Fill, Set, CopyFrom and the writable Pixels all
 * report what they touched, and Crop builds its result through CopyFrom.
 */
#include "engine/Image.h"

#include <algorithm>

namespace tavro {

// Empty sides are skipped so they never pull the box toward the origin; e.g. {0,0,2,2} with
// {5,1,1,1} gives right max(2,6)=6 and bottom 2, so {0,0,6,2}.
Rect Rect::United(const Rect& other) const {
  if (other.Empty()) return *this;
  if (Empty()) return other;
  const int left = std::min(x, other.x), top = std::min(y, other.y);
  const int right = std::max(x + width, other.x + other.width);
  const int bottom = std::max(y + height, other.y + other.height);
  return {left, top, right - left, bottom - top};
}

// Negative sizes clamp to 0, so the vector size cannot wrap. A 0-sized image starts with empty
// damage.
Image::Image(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill), damage_{0, 0, width_, height_} {}

// The caller may write anywhere through the reference, so the whole image is marked.
std::vector<std::uint32_t>& Image::Pixels() {
  Damaged(0, 0, width_, height_);
  return pixels_;
}

Rect Image::TakeDamage() {
  const Rect damage = damage_;
  damage_ = {};
  return damage;
}

bool Image::operator==(const Image& other) const {
  return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

std::uint32_t Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Image::Set(int x, int y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
  Damaged(x, y, 1, 1);
}

// Clipped to the image first; e.g. Fill(-2, 3, 5, 4) on 10x10 fills and damages {0,3,3,4}. A
// rectangle wholly outside changes and damages nothing.
void Image::Fill(int x, int y, int width, int height, std::uint32_t color) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
  if (x1 <= x0 || y1 <= y0) return;
  for (int row = y0; row < y1; ++row)
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x0,
              pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x1, color);
  Damaged(x0, y0, x1 - x0, y1 - y0);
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
  Damaged(dx, dy, width, height);
}

Image Image::Crop(int x, int y, int width, int height) const {
  // The block starts at 0, so parts lying outside this image stay 0.
  Image block(width, height, 0);
  block.CopyFrom(*this, x, y, width, height, 0, 0);
  return block;
}

}  // namespace tavro
