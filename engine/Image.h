#pragma once
// A plain 32-bit pixel buffer (0xAARRGGBB) with the block copies and fills the
// field is drawn with. Everything is clipped to both images. The image keeps the
// bounding box of what its writes changed, so a window can repaint just that.

#include <cstdint>
#include <vector>

namespace tavro {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  // The smallest rectangle holding both; an empty one adds nothing.
  Rect United(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, std::uint32_t fill = 0xFF000000);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // Writable pixels: the whole image counts as changed.
  std::vector<std::uint32_t>& Pixels();

  // Pixel at (x, y); 0 outside the image.
  std::uint32_t At(int x, int y) const;
  void Set(int x, int y, std::uint32_t color);

  // Fills the rectangle from (x, y), width x height.
  void Fill(int x, int y, int width, int height, std::uint32_t color);
  // Copies width x height pixels from (sx, sy) of source to (dx, dy) here.
  void CopyFrom(const Image& source, int sx, int sy, int width, int height, int dx, int dy);
  // The width x height block of this image at (x, y) as an image of its own.
  Image Crop(int x, int y, int width, int height) const;

  // What changed since the last TakeDamage (a new image: all of it), then forgets it.
  Rect TakeDamage();
  const Rect& Damage() const { return damage_; }

  // Equal pixels; what changed when does not count.
  bool operator==(const Image& other) const;

 private:
  void Damaged(int x, int y, int width, int height) { damage_ = damage_.United({x, y, width, height}); }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  Rect damage_;
};

}  // namespace tavro
