#pragma once
// A plain 32-bit pixel buffer (0xAARRGGBB) with the block copies and fills the
// field is drawn with. Everything is clipped to both images.

#include <cstdint>
#include <vector>

namespace tavro {

class Image {
 public:
  Image() = default;
  Image(int width, int height, std::uint32_t fill = 0xFF000000);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  std::vector<std::uint32_t>& Pixels() { return pixels_; }

  // Pixel at (x, y); 0 outside the image.
  std::uint32_t At(int x, int y) const;
  void Set(int x, int y, std::uint32_t color);

  // Fills the rectangle from (x, y), width x height.
  void Fill(int x, int y, int width, int height, std::uint32_t color);
  // Copies width x height pixels from (sx, sy) of source to (dx, dy) here.
  void CopyFrom(const Image& source, int sx, int sy, int width, int height, int dx, int dy);
  // The width x height block of this image at (x, y) as an image of its own.
  Image Crop(int x, int y, int width, int height) const;

  bool operator==(const Image&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace tavro
