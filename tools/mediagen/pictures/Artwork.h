// Pieces of artwork shared by the larger pictures: the game's name in big
// letter tiles, sunbursts and scattered falling tiles.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "tools/mediagen/pictures/Paint.h"

namespace tavro::media {

// One large letter tile like those of the well, turned by `angle` degrees.
void BigTile(QPainter& p, const QPointF& centre, double size, const QString& letter, double angle,
             const QColor& face = QColor(255, 246, 212), double shadow = 1.0);

// "TAVRO" in tiles centred on `centre`, and "Vol. II" under it when `volume2`.
// Returns the bottom of what was drawn.
double DrawGameName(QPainter& p, const QPointF& centre, double tileSize, bool volume2);

// Rays of light around a centre, over a radial glow.
void Sunburst(QPainter& p, const QRectF& area, const QPointF& centre, const QColor& inner, const QColor& outer,
              int rays, double rayAlpha);

// Small tiles tumbling through an area, avoiding the rectangle `keepClear`.
void FallingTiles(QPainter& p, Rng& rng, const QRectF& area, const QRectF& keepClear, int count, double minSize,
                  double maxSize, double opacity);

// A star with `points` points.
QPainterPath Star(const QPointF& centre, double outer, double inner, int points);

}  // namespace tavro::media
