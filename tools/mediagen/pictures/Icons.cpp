// The small pictures: the radio and pause buttons beside the field, the GO
// button and the program's icon.

#include <cmath>

#include "tools/mediagen/pictures/Artwork.h"
#include "tools/mediagen/pictures/Pictures.h"

namespace tavro::media {

namespace {

constexpr int kButtonWidth = 36;
constexpr int kButtonHeight = 33;
// The face colour of a 3-D push button: the pictures blend into it.
const QColor kButtonFace(192, 192, 192);

// Drains a picture of its colour and lifts it toward the button face, the
// way a disabled control looks, with a light emboss below and to the right.
QImage Greyed(const QImage& source) {
  QImage grey = NewImage(source.width(), source.height(), kButtonFace);
  QImage emboss = NewImage(source.width(), source.height(), kButtonFace);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QColor c = source.pixelColor(x, y);
      const int v = qGray(c.rgb());
      const bool ink = std::abs(c.red() - 192) + std::abs(c.green() - 192) + std::abs(c.blue() - 192) > 24;
      if (ink) {
        grey.setPixelColor(x, y, QColor::fromHsv(0, 0, 128 + (v - 128) / 3));
        if (x + 1 < source.width() && y + 1 < source.height()) emboss.setPixelColor(x + 1, y + 1, QColor(255, 255, 255));
      }
    }
  }
  QPainter p(&emboss);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QColor g = grey.pixelColor(x, y);
      if (g != kButtonFace) emboss.setPixelColor(x, y, g);
    }
  }
  return emboss;
}

}  // namespace

QImage MakeRadio(bool enabled) {
  QImage image = NewImage(kButtonWidth, kButtonHeight, kButtonFace);
  {
    QPainter p(&image);
    Prepare(p);
    // Aerial and handle.
    p.setPen(QPen(QColor(60, 60, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 10), QPointF(31, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPointF(31, 2.5), 1.6, 1.6);
    p.setPen(QPen(QColor(90, 60, 20), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 5.5, 12, 8), 3, 3);
    // The yellow body.
    const QRectF body(3.5, 9.5, 29, 19);
    QPainterPath outline;
    outline.addRoundedRect(body, 4, 4);
    DropShadow(p, outline, QPointF(1.2, 1.5), 1, QColor(0, 0, 0, 120));
    p.setPen(QPen(QColor(110, 76, 0), 1.0));
    p.setBrush(VerticalGradient(body.top(), body.bottom(), {QColor(255, 250, 150), QColor(255, 214, 20), QColor(214, 150, 0)}));
    p.drawPath(outline);
    // Speaker grille on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 10));
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) p.drawEllipse(QPointF(8.5 + col * 3.2, 14 + row * 3.6), 1.0, 1.0);
    }
    // Tuning dial on the right.
    QRadialGradient dial(QPointF(24.5, 17.5), 6);
    dial.setColorAt(0, QColor(255, 255, 255));
    dial.setColorAt(1, QColor(200, 200, 210));
    p.setPen(QPen(QColor(90, 60, 10), 1.0));
    p.setBrush(dial);
    p.drawEllipse(QPointF(25, 18.5), 5, 5);
    p.setPen(QPen(QColor(220, 20, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 18.5), QPointF(27.5, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 10));
    p.drawRect(QRectF(21, 25, 2.5, 1.6));
    p.drawRect(QRectF(26, 25, 2.5, 1.6));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(6, 10.8, 24, 2), 1, 1);
  }
  return enabled ? image : Greyed(image);
}

QImage MakePause() {
  QImage image = NewImage(kButtonWidth, kButtonHeight, kButtonFace);
  QPainter p(&image);
  Prepare(p);
  // Two bars on a round blue badge.
  const QPointF c(18, 16.5);
  QPainterPath badge;
  badge.addEllipse(c, 13, 13);
  DropShadow(p, badge, QPointF(1.2, 1.5), 1, QColor(0, 0, 0, 120));
  QRadialGradient blue(c - QPointF(4, 5), 17);
  blue.setColorAt(0, QColor(140, 190, 255));
  blue.setColorAt(0.6, QColor(30, 90, 210));
  blue.setColorAt(1, QColor(10, 30, 110));
  p.setPen(QPen(QColor(10, 20, 70), 1.0));
  p.setBrush(blue);
  p.drawPath(badge);
  p.setPen(QPen(QColor(20, 30, 80), 0.8));
  p.setBrush(VerticalGradient(10, 23, {QColor(255, 255, 255), QColor(210, 220, 240)}));
  p.drawRoundedRect(QRectF(12, 9.5, 4.5, 14), 1.2, 1.2);
  p.drawRoundedRect(QRectF(19.5, 9.5, 4.5, 14), 1.2, 1.2);
  return image;
}

QImage MakeGo(bool pressed) {
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  Prepare(p);
  const QPointF c(16, 16);
  // Dark rim, then the green dome: lit from the top when up, in shadow when pressed in.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 50, 10));
  p.drawEllipse(c, 15.5, 15.5);
  QRadialGradient dome(pressed ? c + QPointF(3, 4) : c - QPointF(4, 5), 17);
  dome.setColorAt(0, pressed ? QColor(60, 170, 60) : QColor(170, 255, 150));
  dome.setColorAt(0.55, pressed ? QColor(20, 120, 30) : QColor(40, 190, 50));
  dome.setColorAt(1, pressed ? QColor(10, 70, 10) : QColor(10, 110, 20));
  p.setBrush(dome);
  p.drawEllipse(c, 14, 14);
  if (!pressed) {
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(13, 8.5), 7.5, 3.5);
  }
  const QPointF textAt = c + (pressed ? QPointF(0.8, 1.2) : QPointF(0, 0.4));
  const QPainterPath go = TextPath(QStringLiteral("GO"), SansBold(13), textAt);
  p.setBrush(QColor(0, 50, 0, 200));
  p.drawPath(go.translated(1, 1));
  p.setBrush(pressed ? QColor(220, 240, 220) : QColor(255, 255, 255));
  p.drawPath(go);
  return image;
}

QImage MakeProgramIcon(int size, int volume) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  Prepare(p);
  const double s = size;
  // Volume 2 turns the tile's colours round, dark red with a white letter, so
  // the two stand apart even at 16 pixels in a menu or a task bar.
  const bool second = volume == 2;
  // A letter tile with a smaller one falling beside it once there is room: an
  // "A" for the first volume, the "II" of the second.
  if (size >= 32) {
    BigTile(p, QPointF(s * 0.73, s * 0.27), s * 0.4, second ? QStringLiteral("II") : QStringLiteral("A"), 12,
            second ? QColor(255, 220, 120) : QColor(200, 240, 255), 0);
  }
  const double big = size >= 32 ? s * 0.64 : s;
  const QPointF at = size >= 32 ? QPointF(s * 0.35, s * 0.64) : QPointF(s / 2, s / 2);
  const QRectF r(at.x() - big / 2, at.y() - big / 2, big, big);
  QPainterPath tile;
  tile.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), big * 0.14, big * 0.14);
  p.setPen(QPen(second ? QColor(60, 0, 0) : QColor(80, 50, 10), std::max(1.0, s / 32)));
  p.setBrush(second ? VerticalGradient(r.top(), r.bottom(), {QColor(230, 60, 50), QColor(140, 10, 20)})
                    : VerticalGradient(r.top(), r.bottom(), {QColor(255, 248, 220), QColor(236, 196, 110)}));
  p.drawPath(tile);
  p.setPen(Qt::NoPen);
  const QPainterPath t = TextPath(QStringLiteral("T"), SansBold(big * 0.78), at);
  p.setBrush(second ? QColor(255, 255, 255) : QColor(18, 28, 104));
  p.drawPath(t);
  return image;
}

}  // namespace tavro::media
