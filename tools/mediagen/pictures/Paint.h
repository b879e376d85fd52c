// Drawing helpers shared by every picture: colours, deterministic randomness,
// bevels, soft shadows, blur and display lettering.
#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace tavro::media {

// Every picture seeds its own generator, so no picture depends on another or on
// the order in which they are made.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
  std::uint64_t Next();
  double Uniform();  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Int(int low, int high);  // low..high inclusive

 private:
  std::uint64_t state_;
};

QColor Mix(const QColor& a, const QColor& b, double t);
// Multiplies the channels by `factor` (above 1 lightens), clamped.
QColor Shade(const QColor& c, double factor);
QColor WithAlpha(QColor c, int alpha);
// Channel-wise product of a colour and a light colour (white leaves it as it is).
QColor Light(const QColor& c, const QColor& light);

// A premultiplied ARGB image filled with `fill`.
QImage NewImage(int width, int height, const QColor& fill = QColor(0, 0, 0));
// Antialiased drawing with smooth scaling.
void Prepare(QPainter& p);

// A vertical gradient through the given colours, evenly spaced.
QLinearGradient VerticalGradient(double top, double bottom, std::initializer_list<QColor> colours);

// A 3-D edge: light on the top and left, dark on the bottom and right (sunken swaps them).
void Bevel(QPainter& p, const QRectF& r, double width, const QColor& light, const QColor& dark);
// A face with a soft vertical sheen and a bevel of the face's own colour.
void BevelPanel(QPainter& p, const QRectF& r, const QColor& face, double bevel, bool raised = true);

// Box blur (three passes, close to a Gaussian) of one area of the image.
void Blur(QImage& image, const QRect& area, int radius);

// A soft shadow of `path` moved by `offset`, blurred by `radius`.
void DropShadow(QPainter& p, const QPainterPath& path, const QPointF& offset, int radius, const QColor& colour);
// A soft glow around a point.
void Glow(QPainter& p, const QPointF& centre, double radius, const QColor& colour);

QFont Font(const char* family, double pixelSize, int weight = QFont::Bold, bool italic = false);
inline QFont SansBold(double pixelSize) { return Font("DejaVu Sans", pixelSize); }
inline QFont SerifBold(double pixelSize) { return Font("DejaVu Serif", pixelSize); }

// The outline of `text` with the middle of its ink box at `centre`.
QPainterPath TextPath(const QString& text, const QFont& font, const QPointF& centre);

// Display lettering: a soft shadow, a dark outline and a gradient fill.
struct Lettering {
  QFont font;
  QBrush fill;
  QColor outline = QColor(20, 20, 40);
  double outlineWidth = 2;
  QColor shadow = QColor(0, 0, 0, 160);
  QPointF shadowOffset = QPointF(3, 3);
  int shadowBlur = 3;
};
QRectF DrawLettering(QPainter& p, const QString& text, const QPointF& centre, const Lettering& style);
// A gradient for lettering from `top` to `bottom` colour across the text's height around `centreY`.
QLinearGradient LetterGradient(double centreY, double height, const QColor& top, const QColor& bottom);

}  // namespace tavro::media
