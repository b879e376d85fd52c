/*
 * Draws shared picture elements with a QPainter. BigTile renders one bevelled letter tile, which
 * DrawGameName reuses for the title and FallingTiles reuses for scattered background tiles.
 * Sunburst fills an area with a glow and rays, and Star builds a star outline. BigTile, Sunburst
 * and FallingTiles save and restore the painter, so the transforms, clips and opacity they set
 * stay inside them.
 */
#include "tools/mediagen/pictures/Artwork.h"

#include <cmath>
#include <vector>

namespace tavro::media {

void BigTile(QPainter& p, const QPointF& centre, double size, const QString& letter, double angle, const QColor& face,
             double shadow) {
  // Translating to the centre and then rotating turns the tile about its own middle; everything
  // below is drawn around the origin.
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF r(-size / 2, -size / 2, size, size);
  QPainterPath outline;
  outline.addRoundedRect(r, size * 0.06, size * 0.06);
  // Shadow alpha scales with `shadow`: 1.0 gives 150, FallingTiles' 0.8 gives 120, and 0 skips the
  // shadow. At size 100 it falls 7 px right and 9 px down, with a 5 px blur.
  if (shadow > 0) {
    DropShadow(p, outline, QPointF(size * 0.07, size * 0.09), std::max(1, static_cast<int>(size * 0.05)),
               QColor(0, 0, 0, static_cast<int>(150 * shadow)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(r.top(), r.bottom(), {Shade(face, 1.04), Mix(face, QColor(238, 200, 120), 0.6)}));
  p.drawPath(outline);
  const double bevel = size * 0.09;
  // Clipping to the rounded outline keeps the square bevel out of the corners; clipping is
  // switched off afterwards so the letter is not cut.
  p.setClipPath(outline);
  Bevel(p, r, bevel, Mix(face, QColor(255, 255, 255), 0.7), Mix(face, QColor(112, 76, 22), 0.75));
  p.setClipping(false);
  if (!letter.isEmpty()) {
    const QFont font = SansBold(size * 0.62);
    const QPainterPath glyph = TextPath(letter, font, QPointF(0, 0));
    p.setBrush(QColor(196, 160, 92));
    // A tan copy offset down and right gives the letter a raised edge under the blue fill.
    p.drawPath(glyph.translated(size * 0.035, size * 0.035));
    p.setBrush(VerticalGradient(-size * 0.3, size * 0.3, {QColor(40, 56, 150), QColor(14, 22, 90)}));
    p.drawPath(glyph);
  }
  p.restore();
}

double DrawGameName(QPainter& p, const QPointF& centre, double size, bool volume2) {
  const QString name = QStringLiteral("TAVRO");
  // Centres are 1.08 tiles apart, leaving a gap of 0.08 tile, and (i - 2) puts the third letter on
  // `centre`.
  const double step = size * 1.08;
  const double angles[] = {-5, 3, -2, 4, -4};
  const double drops[] = {0.06, -0.05, 0.08, -0.03, 0.04};
  for (int i = 0; i < 5; ++i) {
    const QPointF at(centre.x() + (i - 2) * step, centre.y() + drops[i] * size);
    BigTile(p, at, size, name.mid(i, 1), angles[i]);
  }
  // Half a tile plus the largest drop of 0.08 is 0.58; 0.62 leaves a little room for the tilt.
  double bottom = centre.y() + size * 0.62;
  if (volume2) {
    Lettering style;
    style.font = Font("DejaVu Serif", size * 0.5, QFont::Bold, true);
    const QPointF at(centre.x() + step * 1.3, bottom + size * 0.3);
    style.fill = LetterGradient(at.y(), size * 0.4, QColor(255, 250, 200), QColor(255, 170, 30));
    style.outline = QColor(90, 30, 0);
    style.outlineWidth = std::max(1.5, size * 0.035);
    style.shadowOffset = QPointF(size * 0.04, size * 0.05);
    style.shadowBlur = std::max(1, static_cast<int>(size * 0.04));
    DrawLettering(p, QStringLiteral("Vol. II"), at, style);
    bottom = at.y() + size * 0.3;
  }
  return bottom;
}

void Sunburst(QPainter& p, const QRectF& area, const QPointF& centre, const QColor& inner, const QColor& outer,
              int rays, double rayAlpha) {
  p.save();
  p.setClipRect(area);
  // The diagonal is the longest distance inside the area, so rays from a centre inside it reach
  // past every corner, and the clip trims them.
  const double radius = std::hypot(area.width(), area.height());
  QRadialGradient glow(centre, radius * 0.6);
  glow.setColorAt(0, inner);
  glow.setColorAt(1, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawRect(area);
  for (int i = 0; i < rays; ++i) {
    // Each ray fills the first half of its 2π/rays sector, so rays and gaps are equal; with 12
    // rays, ray 1 spans 30° to 45°.
    const double a0 = (i * 2.0) * M_PI / rays;
    const double a1 = (i * 2.0 + 1.0) * M_PI / rays;
    QRadialGradient ray(centre, radius);
    ray.setColorAt(0, QColor(255, 255, 255, static_cast<int>(255 * rayAlpha)));
    ray.setColorAt(0.7, QColor(255, 255, 255, 0));
    p.setBrush(ray);
    p.drawPolygon(QPolygonF{centre, centre + QPointF(std::cos(a0), std::sin(a0)) * radius,
                            centre + QPointF(std::cos(a1), std::sin(a1)) * radius});
  }
  p.restore();
}

void FallingTiles(QPainter& p, Rng& rng, const QRectF& area, const QRectF& keepClear, int count, double minSize,
                  double maxSize, double opacity) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWY");
  std::vector<QRectF> taken;
  // Rejection sampling stops after count × 30 tries, so a crowded area can end up with fewer than
  // `count` tiles.
  for (int attempt = 0; static_cast<int>(taken.size()) < count && attempt < count * 30; ++attempt) {
    const double size = rng.Range(minSize, maxSize);
    const QPointF at(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
    // The box covers the tile and its trail: for size 20 it is 40 wide and runs from 50 above the
    // point to 20 below it.
    const QRectF box(at.x() - size, at.y() - size * 2.5, size * 2, size * 3.5);
    if (box.intersects(keepClear)) continue;
    bool crowded = false;
    for (const QRectF& other : taken) crowded = crowded || box.intersects(other);
    if (crowded) continue;
    taken.push_back(box);
    p.save();
    p.setOpacity(opacity);
    // A faint streak above shows the fall.
    QLinearGradient trail(0, at.y() - size * 2.4, 0, at.y());
    trail.setColorAt(0, QColor(255, 255, 255, 0));
    trail.setColorAt(1, QColor(255, 255, 255, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawRect(QRectF(at.x() - size * 0.4, at.y() - size * 2.4, size * 0.8, size * 2.4));
    const QColor face = rng.Uniform() < 0.8 ? QColor(255, 246, 212)
                                            : QColor::fromHsv(rng.Int(0, 359), 90, 255);
    BigTile(p, at, size, letters.mid(rng.Int(0, static_cast<int>(letters.size()) - 1), 1), rng.Range(-25, 25), face,
            0.8);
    p.restore();
  }
}

QPainterPath Star(const QPointF& centre, double outer, double inner, int points) {
  QPainterPath star;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at -π/2, straight up on screen, and steps by π/points, alternating outer and inner
    // radii; five points give ten corners 36° apart.
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * r;
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

}  // namespace tavro::media
