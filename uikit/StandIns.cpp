/*
 * Draws substitutes for missing media with QPainter, at the sizes the real pictures have.
 * StandInTiles lays one cell of kCell pixels per tile number, from 1 to kTileImageCount, along the
 * strip. For each cell LookOf picks the face colour, ink colour and mark, and Bevel frames it with
 * a lighter top-left edge and a darker bottom-right edge. Each of the other functions paints one
 * self-contained image.
 */
#include "uikit/StandIns.h"

#include <QLinearGradient>
#include <QPainter>

#include "engine/Geometry.h"
#include "engine/MediaFiles.h"
#include "uikit/Fonts.h"

namespace tavro {

namespace {

// A null text means the tile shows its letter; an empty string shows no mark.
struct TileLook {
  const char* text;
  QRgb face;
  QRgb ink;
};

TileLook LookOf(int n) {
  // Numbers up to 26 are the letter tiles, drawn alike apart from their letter.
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
    // Any number not named here gets a plain grey face with no mark.
    default: return {"", qRgb(192, 192, 192), qRgb(0, 0, 0)};
  }
}

void Bevel(QPainter& painter, const QRect& r, QRgb face) {
  painter.fillRect(r, QColor(face));
  // The edges are shades of the face, so the bevel suits any colour.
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
  // Filling first leaves no undefined pixels in any part of the strip that the cells do not reach.
  strip.fill(Qt::black);
  QPainter painter(&strip);
  QFont font = SansFont(8, true);
  // The pixel size overrides the 8 points, so the glyphs fit the cell the same way at any screen
  // density.
  font.setPixelSize(11);
  painter.setFont(font);
  for (int n = 1; n <= kTileImageCount; ++n) {
    // Tile n sits at x = kCell * (n - 1): tile 1 at 0, tile 2 at kCell.
    const QRect cell(kCell * (n - 1), 0, kCell, kCell);
    const TileLook look = LookOf(n);
    Bevel(painter, cell, look.face);
    painter.setPen(QColor(look.ink));
    // For a letter tile, n = 1 gives 'A' and n = 26 gives 'Z'.
    const QString text = look.text ? QString(look.text) : QString(QChar('A' + n - 1));
    painter.drawText(cell, Qt::AlignCenter, text);
  }
  return strip;
}

QImage StandInGo(bool pressed) {
  QImage go(kGoSize, kGoSize, QImage::Format_ARGB32);
  // Transparent corners outside the circle let whatever is underneath show through.
  go.fill(Qt::transparent);
  QPainter painter(&go);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(pressed ? QColor(0, 120, 0) : QColor(0, 190, 0));
  painter.setPen(QPen(Qt::black, 1.5));
  // The 1.5-pixel inset keeps the antialiased outline inside the square.
  painter.drawEllipse(QRectF(1.5, 1.5, kGoSize - 3, kGoSize - 3));
  QFont font = SansFont(8, true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // When pressed, the caption moves one pixel down and to the right.
  painter.drawText(QRect(pressed ? 1 : 0, pressed ? 1 : 0, kGoSize, kGoSize), Qt::AlignCenter, "GO");
  return go;
}

QImage StandInPanel(int width, int height, const QString& caption, QRgb colour) {
  // Each side is clamped to at least 1, since a zero or negative side gives a null image.
  QImage panel(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
  QPainter painter(&panel);
  Bevel(painter, panel.rect(), colour);
  QFont font = SansFont(14, true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(panel.rect(), Qt::AlignCenter | Qt::TextWordWrap, caption);
  return panel;
}


QImage StandInButton(bool radio, bool greyed) {
  QImage image(28, 25, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = greyed ? QColor(128, 128, 128) : QColor(0, 0, 128);
  painter.setPen(QPen(ink, 2));
  painter.setBrush(ink);
  if (radio) {
    // A note: the next tune.
    painter.drawEllipse(QRectF(7, 15, 7, 6));
    painter.drawLine(QPointF(13.5, 18), QPointF(13.5, 4));
    painter.drawLine(QPointF(13.5, 4), QPointF(20, 7));
  } else {
    // Two vertical bars: the pause mark.
    painter.fillRect(QRectF(8, 5, 4, 15), ink);
    painter.fillRect(QRectF(16, 5, 4, 15), ink);
  }
  return image;
}

QImage StandInGameOver(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor(120, 0, 160));
  sky.setColorAt(0.5, QColor(230, 60, 40));
  sky.setColorAt(1, QColor(250, 200, 0));
  painter.fillRect(image.rect(), sky);
  QFont font = SansFont(40, true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The black copy, three pixels down and to the right, is drawn first so that it shows as a
  // shadow under the white words.
  painter.drawText(image.rect().translated(3, 3), Qt::AlignCenter, "GAME OVER!");
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, "GAME OVER!");
  return image;
}

}  // namespace tavro
