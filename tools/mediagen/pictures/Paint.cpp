/*
 * Gives every picture its drawing tools: seeded random numbers, colour arithmetic, premultiplied
 * images, gradients, bevels, blur, shadows and outlined text. Blur works on the raw 32-bit words
 * of a premultiplied image through BoxPass. DropShadow renders a path into its own transparent
 * layer, blurs it with Blur and composites it in device coordinates. DrawLettering builds text
 * outlines with TextPath, casts a DropShadow from them and then fills the outline and the glyphs.
 * The helpers that change pen, brush or transform save and restore the painter, except
 * VerticalGradient users and the callers that set the brush themselves.
 */
#include "tools/mediagen/pictures/Paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavro::media {

// The state only ever advances by a fixed addition, so the whole sequence is fixed by the seed
// given to the constructor.
std::uint64_t Rng::Next() {
  // splitmix64: small, fast and the same everywhere.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits of Next and scales them so the result is never 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

// Uniform is below 1, so the result never passes high: Int(0, 25) with Uniform 0.99 gives
// int(25.74) = 25.
int Rng::Int(int low, int high) {
  return low + static_cast<int>(Uniform() * static_cast<double>(high - low + 1));
}

// t is clamped, then each channel, alpha included, is rounded: halfway between 0 and 255 gives
// lround(127.5) = 128.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

// Alpha is left as it is; 200 * 1.12 = 224, and 250 * 1.12 is clamped to 255.
QColor Shade(const QColor& c, double factor) {
  auto f = [factor](int v) { return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255); };
  return QColor(f(c.red()), f(c.green()), f(c.blue()), c.alpha());
}

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// Integer division truncates: 200 * 128 / 255 = 100.
QColor Light(const QColor& c, const QColor& light) {
  return QColor(c.red() * light.red() / 255, c.green() * light.green() / 255, c.blue() * light.blue() / 255,
                c.alpha());
}

// Premultiplied ARGB, the format Blur and DropShadow work in, so those layers need no conversion.
QImage NewImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
}

// A single colour sits at 0, which avoids dividing by zero; three colours land at 0, 0.5 and 1.
QLinearGradient VerticalGradient(double top, double bottom, std::initializer_list<QColor> colours) {
  QLinearGradient g(0, top, 0, bottom);
  const int n = static_cast<int>(colours.size());
  int i = 0;
  for (const QColor& c : colours) {
    g.setColorAt(n == 1 ? 0.0 : static_cast<double>(i) / (n - 1), c);
    ++i;
  }
  return g;
}

// The two six-sided polygons split the frame along the top-right and bottom-left diagonals, so
// each corner shows both shades; save and restore keep the caller's pen and brush.
void Bevel(QPainter& p, const QRectF& r, double width, const QColor& light, const QColor& dark) {
  p.save();
  p.setPen(Qt::NoPen);
  QPolygonF topLeft{r.topLeft(), r.topRight(), r.topRight() + QPointF(-width, width),
                    r.topLeft() + QPointF(width, width), r.bottomLeft() + QPointF(width, -width), r.bottomLeft()};
  QPolygonF bottomRight{r.bottomRight(), r.bottomLeft(), r.bottomLeft() + QPointF(width, -width),
                        r.bottomRight() + QPointF(-width, -width), r.topRight() + QPointF(-width, width),
                        r.topRight()};
  p.setBrush(light);
  p.drawPolygon(topLeft);
  p.setBrush(dark);
  p.drawPolygon(bottomRight);
  p.restore();
}

// The sheen is drawn first and the bevel over its edges; a sunken panel only swaps which edges get
// the light and dark shades.
void BevelPanel(QPainter& p, const QRectF& r, const QColor& face, double bevel, bool raised) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(r.top(), r.bottom(), {Shade(face, 1.12), face, Shade(face, 0.9)}));
  p.drawRect(r);
  const QColor light = Mix(face, QColor(255, 255, 255), 0.55);
  const QColor dark = Shade(face, 0.45);
  Bevel(p, r, bevel, raised ? light : dark, raised ? dark : light);
  p.restore();
}

namespace {

// One horizontal box pass over premultiplied ARGB rows, edges clamped.
void BoxPass(std::vector<std::uint32_t>& pixels, int width, int height, int radius, bool horizontal) {
  // One function serves both directions: the horizontal pass walks rows and the vertical pass
  // walks columns.
  const int length = horizontal ? width : height;
  const int lines = horizontal ? height : width;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(length));
  const int window = 2 * radius + 1;
  for (int l = 0; l < lines; ++l) {
    // Maps position i along the current line to its pixel: in a vertical pass the step between
    // pixels is one full row.
    auto at = [&](int i) -> std::uint32_t& {
      return horizontal ? pixels[static_cast<std::size_t>(l * width + i)]
                        : pixels[static_cast<std::size_t>(i * width + l)];
    };
    // The line is copied out first because at(i) is overwritten while later window positions still
    // need the original values.
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
    int sum[4] = {0, 0, 0, 0};
    auto add = [&](std::uint32_t v, int sign) {
      // Each of the four 8-bit channels of a word is summed on its own in an int.
      for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<int>((v >> (8 * c)) & 0xFF);
    };
    // Clamping repeats the border pixel beyond each end, so edges are not faded toward black.
    auto sample = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))]; };
    // Primes the window for output 0: it covers the samples from -radius to radius.
    for (int i = -radius; i <= radius; ++i) add(sample(i), 1);
    for (int i = 0; i < length; ++i) {
      std::uint32_t v = 0;
      // A rounded mean: with radius 1 the window is 3, so a channel sum of 10 gives (10 + 1) / 3 =
      // 3.
      for (int c = 0; c < 4; ++c) v |= static_cast<std::uint32_t>((sum[c] + window / 2) / window) << (8 * c);
      at(i) = v;
      // The window slides one step: the sample at i + radius + 1 enters and the one at i - radius
      // leaves.
      add(sample(i + radius + 1), 1);
      add(sample(i - radius), -1);
    }
  }
}

}  // namespace

void Blur(QImage& image, const QRect& area, int radius) {
  // A radius of zero or less, or an area outside the image, leaves the image untouched.
  if (radius <= 0) return;
  const QRect r = area.intersected(image.rect());
  if (r.isEmpty()) return;
  // BoxPass averages raw 32-bit words, so they must be premultiplied ARGB.
  if (image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(r.width() * r.height()));
  // The area is copied into a tightly packed buffer with stride r.width(), which is the stride
  // BoxPass indexes with.
  for (int y = 0; y < r.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(image.constScanLine(r.top() + y)) + r.left();
    std::copy(src, src + r.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * r.width());
  }
  // Each pass can spread a pixel by radius, so three passes reach 3 * radius; DropShadow's margin
  // is sized for that reach.
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(pixels, r.width(), r.height(), radius, true);
    BoxPass(pixels, r.width(), r.height(), radius, false);
  }
  for (int y = 0; y < r.height(); ++y) {
    auto* dst = reinterpret_cast<std::uint32_t*>(image.scanLine(r.top() + y)) + r.left();
    std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y) * r.width(),
              pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * r.width(), dst);
  }
}

void DropShadow(QPainter& p, const QPainterPath& path, const QPointF& offset, int radius, const QColor& colour) {
  // The bounds are in device pixels, through the painter's current transform, because the layer is
  // composited with the transform reset.
  const QRectF bounds = p.transform().map(path).boundingRect().translated(offset);
  // Room for the blur's reach plus 2: radius 3 gives 11 pixels on every side.
  const int margin = radius * 3 + 2;
  const QRect area = bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
  QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    Prepare(lp);
    // The path goes through the painter's transform first and then the shift into the layer, so it
    // lands where the caller would draw it, moved by offset.
    lp.translate(-area.topLeft() + offset);
    lp.setTransform(p.transform(), true);
    lp.setPen(Qt::NoPen);
    lp.setBrush(colour);
    lp.drawPath(path);
  }
  Blur(layer, layer.rect(), radius);
  p.save();
  // The layer is already in device pixels; drawing it through the transform would move it a second
  // time.
  p.resetTransform();
  p.drawImage(area.topLeft(), layer);
  p.restore();
}

// Full colour at the centre, half the alpha at 35% of the radius, fading to nothing at the edge.
void Glow(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  g.setColorAt(0.35, WithAlpha(colour, colour.alpha() / 2));
  g.setColorAt(1, WithAlpha(colour, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

// The pixel size is rounded and never below 1; no hinting keeps glyph outlines from being snapped
// to the pixel grid.
QFont Font(const char* family, double pixelSize, int weight, bool italic) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// addText puts the baseline at y = 0; the path is then moved so the centre of its ink box, not of
// its baseline, is at centre.
QPainterPath TextPath(const QString& text, const QFont& font, const QPointF& centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  return path.translated(centre - b.center());
}

QLinearGradient LetterGradient(double centreY, double height, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, centreY - height / 2, 0, centreY + height / 2);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

// The stroke is twice outlineWidth wide and centred on the glyph edges, so united with the glyphs
// it reaches outlineWidth beyond them. A zero width skips drawing the outline, but the outline
// still shapes the shadow and the returned rectangle; a fully transparent shadow is skipped. The
// result is the outline's bounds, so callers can place more text below.
QRectF DrawLettering(QPainter& p, const QString& text, const QPointF& centre, const Lettering& style) {
  const QPainterPath path = TextPath(text, style.font, centre);
  QPainterPathStroker stroker;
  stroker.setWidth(style.outlineWidth * 2);
  stroker.setJoinStyle(Qt::RoundJoin);
  const QPainterPath outline = stroker.createStroke(path).united(path);
  if (style.shadow.alpha() > 0) DropShadow(p, outline, style.shadowOffset, style.shadowBlur, style.shadow);
  p.save();
  p.setPen(Qt::NoPen);
  if (style.outlineWidth > 0) {
    p.setBrush(style.outline);
    p.drawPath(outline);
  }
  p.setBrush(style.fill);
  p.drawPath(path);
  p.restore();
  return outline.boundingRect();
}

}  // namespace tavro::media
