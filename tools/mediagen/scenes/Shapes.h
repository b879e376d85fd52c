// Silhouettes the theme scenes are built from: land, plants, animals, buildings
// and machines. Each builder draws at a given place and size in pixels; animals
// and vehicles face right unless mirrored.
#pragma once

#include <initializer_list>
#include <vector>

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include "tools/mediagen/pictures/Paint.h"

namespace tavro::media {

// A silhouette made of overlapping parts, each filled on its own so that parts
// never cancel each other out where they overlap.
struct Shape {
  std::vector<QPainterPath> parts;

  Shape& Add(const QPainterPath& path);
  Shape& Add(const Shape& other);
  Shape& Ellipse(const QPointF& centre, double rx, double ry);
  Shape& Rect(const QRectF& r);
  Shape& Poly(std::initializer_list<QPointF> points);
  // A thick line with round ends, as a limb or a branch.
  Shape& Limb(const QPointF& from, const QPointF& to, double width);
  // A tapering stroke along a quadratic curve.
  Shape& Taper(const QPointF& from, const QPointF& control, const QPointF& to, double startWidth, double endWidth);
  QRectF Bounds() const;
  Shape Mapped(const QTransform& t) const;
  // Mirrored about the vertical line x = axis.
  Shape Mirrored(double axis) const;
};

// ---- Land ----
// Jagged peaks between x0 and x1 standing on `baseline`, filled down to `bottom`.
QPainterPath Mountains(Rng& rng, double x0, double x1, double baseline, double bottom, double height, int peaks,
                       double jag);
// Rounded hills: the sum of two waves.
QPainterPath Hills(double x0, double x1, double baseline, double bottom, double amplitude, double waves,
                   double phase);
// The snow on the upper part of mountains made by Mountains() with the same seed.
QPainterPath SnowCaps(Rng& rng, const QPainterPath& mountains, double snowLine, double depth);

// ---- Plants ----
Shape PineTree(const QPointF& base, double height);
Shape RoundTree(Rng& rng, const QPointF& base, double height);
Shape PalmTree(const QPointF& base, double height, double lean);
Shape Acacia(const QPointF& base, double height);
Shape Saguaro(const QPointF& base, double height);
Shape GrassTufts(Rng& rng, double x0, double x1, double baseline, double height, int count);

// ---- Animals ----
Shape Giraffe(const QPointF& feet, double height);
Shape Elephant(const QPointF& feet, double height);
Shape Antelope(const QPointF& feet, double height);
Shape Deer(const QPointF& feet, double height);
Shape Bird(const QPointF& at, double span, double flap);
Shape Camel(const QPointF& feet, double height);
Shape HorseAndRider(const QPointF& feet, double height);
Shape Dolphin(const QPointF& centre, double length, double angle);
Shape Fish(const QPointF& centre, double length);
Shape Dragon(const QPointF& centre, double span);

// ---- Buildings and things ----
// A pyramid's two faces: [0] toward the left, [1] toward the right.
std::vector<QPainterPath> Pyramid(const QPointF& base, double width, double height);
Shape Sphinx(const QPointF& base, double length);
Shape Obelisk(const QPointF& base, double height);
Shape Castle(const QPointF& base, double width, double height);
Shape Temple(const QPointF& base, double width, double height);
// Parts: [0] tower, [1] gallery and lantern house, [2] lantern glass.
Shape Lighthouse(const QPointF& base, double height);
// Parts: [0] hull, [1] mast, [2] mainsail, [3] jib.
Shape Sailboat(const QPointF& waterline, double height);
// Parts: [0] body, [1] nose, [2] fins, [3] window.
Shape Rocket(const QPointF& base, double height);
Shape Windmill(const QPointF& base, double height);
Shape WagonWheel(const QPointF& centre, double radius);
// Parts: [0] cup and handles, [1] stem, [2] plinth.
Shape Trophy(const QPointF& base, double height);
Shape HardHat(const QPointF& base, double width);
Shape Hammer(const QPointF& centre, double length, double angle);
Shape Wrench(const QPointF& centre, double length, double angle);
Shape Gear(const QPointF& centre, double radius, int teeth);
Shape EiffelTower(const QPointF& base, double height);
Shape ClockTower(const QPointF& base, double height);
Shape Liberty(const QPointF& base, double height);
Shape DomedPalace(const QPointF& base, double width);
Shape LeaningTower(const QPointF& base, double height);
Shape OperaHouse(const QPointF& base, double width);
Shape OnionDomes(const QPointF& base, double width);

}  // namespace tavro::media
