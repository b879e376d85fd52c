/*
 * Builds silhouettes for generated scenes as QPainterPath geometry. Shape gathers closed paths in
 * its parts vector: each builder (Ellipse, Rect, Poly, Limb, Taper) makes one path, appends it
 * through Add and returns the same Shape so calls can be chained. The free functions put
 * landscapes, plants, animals, buildings and objects together from those builders, scaled by a
 * height, width or length argument. Some build around the origin and place the result with Mapped,
 * and Lighthouse and Trophy fill parts by index so that each index holds one fixed piece.
 * Functions that take an Rng draw from it in a fixed order, so the same rng state gives the same
 * geometry.
 */
#include "tools/mediagen/scenes/Shapes.h"

#include <algorithm>
#include <cmath>

namespace tavro::media {

// ---- Shape ----

Shape& Shape::Add(const QPainterPath& path) {
  parts.push_back(path);
  return *this;
}

// Copies the other shape's parts after the current ones, keeping their order, so a composite can
// be built from smaller shapes.
Shape& Shape::Add(const Shape& other) {
  parts.insert(parts.end(), other.parts.begin(), other.parts.end());
  return *this;
}

Shape& Shape::Ellipse(const QPointF& centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return Add(path);
}

Shape& Shape::Rect(const QRectF& r) {
  QPainterPath path;
  // normalized() flips a rectangle given with negative width or height, so callers may pass
  // corners in any order and still get a filled area.
  path.addRect(r.normalized());
  return Add(path);
}

Shape& Shape::Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  // Closing the subpath joins the last point back to the first, so a caller never has to repeat
  // the first point.
  path.closeSubpath();
  return Add(path);
}

// Gives a stick with round ends. width is the full thickness, centred on the from–to segment, and
// each round cap reaches width/2 past its end point.
Shape& Shape::Limb(const QPointF& from, const QPointF& to, double width) {
  QPainterPath line;
  line.moveTo(from);
  line.lineTo(to);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  // createStroke returns the outline of the stroked line as a fillable area, not a line, so it
  // fills like the other parts.
  return Add(stroker.createStroke(line));
}

// Draws a band along the quadratic Bezier from→control→to whose width changes linearly from
// startWidth to endWidth. It samples kSteps+1 points and offsets each one along the curve's
// normal, so trunks, necks and fronds come out as one closed polygon.
Shape& Shape::Taper(const QPointF& from, const QPointF& control, const QPointF& to, double startWidth,
                    double endWidth) {
  constexpr int kSteps = 16;
  QPolygonF left, right;
  // Quadratic Bezier formula: at(0) is from, at(1) is to, and control pulls the middle. For
  // example from (0,0), control (10,0) and to (10,10) give at(0.5) = (7.5, 2.5).
  auto at = [&](double t) { return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to; };
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    // Estimates the tangent from points 0.01 before and after t. Clamping keeps both inside [0,1],
    // so the end samples use a one-sided difference.
    const QPointF a = at(std::max(0.0, t - 0.01));
    const QPointF b = at(std::min(1.0, t + 0.01));
    QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // With a zero-length tangent, which happens if from, control and to coincide, d is left
    // unnormalised and the normal is zero, so that sample gets no width.
    if (len > 0) d /= len;
    // Rotating the unit tangent by 90 degrees gives the side direction. Moving half the width
    // along it to each side gives the band's two edges.
    const QPointF normal(-d.y(), d.x());
    // Linear width along t: with startWidth 10 and endWidth 4, the half width is 5 at t=0, 3.5 at
    // t=0.5 and 2 at t=1.
    const double half = (startWidth + (endWidth - startWidth) * t) / 2;
    left << at(t) + normal * half;
    // The right edge is prepended, so it runs from the end back to the start. left + right then
    // traces one edge out and the other edge back, with no crossing.
    right.prepend(at(t) - normal * half);
  }
  QPainterPath path;
  path.addPolygon(left + right);
  path.closeSubpath();
  return Add(path);
}

QRectF Shape::Bounds() const {
  QRectF b;
  for (const QPainterPath& part : parts) b = b.united(part.boundingRect());
  return b;
}

Shape Shape::Mapped(const QTransform& t) const {
  Shape out;
  for (const QPainterPath& part : parts) out.parts.push_back(t.map(part));
  return out;
}

Shape Shape::Mirrored(double axis) const {
  QTransform t;
  t.translate(axis, 0);
  t.scale(-1, 1);
  t.translate(-axis, 0);
  return Mapped(t);
}

// ---- Land ----

QPainterPath Mountains(Rng& rng, double x0, double x1, double baseline, double bottom, double height, int peaks,
                       double jag) {
  // Makes a closed mountain range between x0 and x1. The ridge rises above baseline by up to
  // height and the filled body runs down to bottom. peaks must be positive, since it divides the
  // span into peaks equal slots.
  std::vector<QPointF> points;
  points.emplace_back(x0, baseline - height * rng.Range(0.1, 0.3));
  const double step = (x1 - x0) / peaks;
  for (int i = 0; i < peaks; ++i) {
    // One summit per slot, placed 30–70% across it and 55–100% of height above baseline. A lower
    // valley point goes near each boundary between slots, none after the last slot, so peaks = 3
    // gives 1 + 3 + 2 + 1 = 7 points.
    points.emplace_back(x0 + step * (i + rng.Range(0.3, 0.7)), baseline - height * rng.Range(0.55, 1.0));
    if (i + 1 < peaks) points.emplace_back(x0 + step * (i + 1 + rng.Range(-0.1, 0.1)), baseline - height * rng.Range(0.12, 0.4));
  }
  points.emplace_back(x1, baseline - height * rng.Range(0.1, 0.3));
  // Midpoint displacement roughens the ridge line.
  for (int level = 0; level < 4; ++level) {
    std::vector<QPointF> finer;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      finer.push_back(points[i]);
      const QPointF a = points[i], b = points[i + 1];
      const double len = std::abs(b.x() - a.x());
      // The vertical jitter is at most half the horizontal gap times jag. Each level halves the
      // gaps, so later levels add smaller and smaller roughness.
      finer.emplace_back((a.x() + b.x()) / 2, (a.y() + b.y()) / 2 + rng.Range(-0.5, 0.5) * len * jag);
    }
    // The loop stops before the last point, so it is added here to keep the end at x1.
    finer.push_back(points.back());
    points = std::move(finer);
  }
  QPainterPath path;
  path.moveTo(x0, bottom);
  // Screen y grows downward, so std::min keeps a jittered point from dropping below baseline.
  // Ridge points that would dip further are flattened onto it.
  for (const QPointF& pt : points) path.lineTo(pt.x(), std::min(pt.y(), baseline));
  path.lineTo(x1, bottom);
  path.closeSubpath();
  return path;
}

// Returns the part of mountains above a zigzag snow line near snowLine. depth sets both the
// zigzag's reach and the spacing of its teeth.
QPainterPath SnowCaps(Rng& rng, const QPainterPath& mountains, double snowLine, double depth) {
  const QRectF b = mountains.boundingRect();
  QPainterPath cap;
  // The cap begins 1 unit above and outside the mountains' bounding box, so the intersection keeps
  // every summit whole.
  cap.moveTo(b.left() - 1, b.top() - 1);
  cap.lineTo(b.right() + 1, b.top() - 1);
  // Sets about one tooth for each 1.2·depth of width, and never fewer than 6. For example a
  // 600-wide range with depth 20 gets 600/24 = 25 teeth.
  const int teeth = std::max(6, static_cast<int>(b.width() / (depth * 1.2)));
  // Runs right to left so the zigzag closes back to the top-left corner. Even indices sit
  // 0.2–1.0·depth below snowLine (larger y) and odd ones 0.1–0.6·depth above it, which makes the
  // points.
  for (int i = teeth; i >= 0; --i) {
    const double x = b.left() + b.width() * i / teeth;
    cap.lineTo(x, snowLine + (i % 2 == 0 ? rng.Range(0.2, 1.0) : rng.Range(-0.6, -0.1)) * depth);
  }
  cap.closeSubpath();
  // Intersecting keeps only the mountain area inside the cap, so snow never spills past the ridge
  // outline.
  return mountains.intersected(cap);
}

// Makes a filled band of rolling hills from x0 to x1 down to bottom. The top is the sum of two
// sine terms with fixed weights 0.62 and 0.38, so the crest never goes more than amplitude from
// baseline. It does not use an Rng, so the same arguments always give the same outline.
QPainterPath Hills(double x0, double x1, double baseline, double bottom, double amplitude, double waves,
                   double phase) {
  QPainterPath path;
  path.moveTo(x0, bottom);
  constexpr int kSteps = 96;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    // The first term repeats waves times across the span. The second uses t·waves·4.7 radians and
    // a scaled phase, so its cycles fall out of step with the first and the crest is less regular.
    const double y = baseline - amplitude * (0.62 * std::sin(t * waves * 2 * M_PI + phase) +
                                             0.38 * std::sin(t * waves * 4.7 + phase * 1.9));
    path.lineTo(x0 + (x1 - x0) * t, y);
  }
  path.lineTo(x1, bottom);
  path.closeSubpath();
  return path;
}

// ---- Plants ----

Shape PineTree(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Rect(QRectF(x - 0.035 * h, y - 0.14 * h, 0.07 * h, 0.14 * h));
  for (int i = 0; i < 4; ++i) {
    // Tier i starts 0.2·h lower than the one above it and is 0.34·h tall, so tiers overlap. Tier 0
    // spans y−h to y−0.66h and tier 3 spans y−0.4h to y−0.06h, which hides the top of the trunk.
    const double top = y - h + i * 0.2 * h;
    const double bottom = top + 0.34 * h;
    const double hw = 0.11 * h + i * 0.065 * h;
    // The tier outline turns inward near its middle and along its bottom edge (from 0.55 to 0.45
    // of hw, and up to the centre), so each tier reads as a layer of drooping boughs rather than a
    // plain triangle.
    s.Poly({{x, top}, {x + hw * 0.55, top + 0.5 * (bottom - top)}, {x + hw * 0.45, top + 0.52 * (bottom - top)},
            {x + hw, bottom}, {x + hw * 0.3, bottom - 0.035 * h}, {x, bottom - 0.01 * h},
            {x - hw * 0.3, bottom - 0.035 * h}, {x - hw, bottom}, {x - hw * 0.45, top + 0.52 * (bottom - top)},
            {x - hw * 0.55, top + 0.5 * (bottom - top)}});
  }
  return s;
}

// Trunk, two branches and a crown made of one central ellipse plus seven lobes. It uses 14 rng
// draws, an angle and a radius for each lobe.
Shape RoundTree(Rng& rng, const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Taper(base, QPointF(x + 0.02 * h, y - 0.3 * h), QPointF(x, y - 0.6 * h), 0.09 * h, 0.05 * h);
  s.Limb(QPointF(x, y - 0.45 * h), QPointF(x - 0.14 * h, y - 0.62 * h), 0.035 * h);
  s.Limb(QPointF(x, y - 0.5 * h), QPointF(x + 0.13 * h, y - 0.66 * h), 0.03 * h);
  const QPointF crown(x, y - 0.7 * h);
  s.Ellipse(crown, 0.26 * h, 0.22 * h);
  for (int i = 0; i < 7; ++i) {
    // Lobes sit about 2π/7 apart, each moved by up to ±0.3 rad, on an ellipse 0.2·h by 0.14·h
    // around the crown centre, so the outline is bumpy but stays roughly oval.
    const double a = i * 2 * M_PI / 7 + rng.Range(-0.3, 0.3);
    const QPointF c = crown + QPointF(std::cos(a) * 0.2 * h, std::sin(a) * 0.14 * h);
    const double r = h * rng.Range(0.11, 0.16);
    s.Ellipse(c, r, r * 0.9);
  }
  return s;
}

// lean moves the top of the trunk sideways by 0.45·lean·h, right for positive lean. The trunk's
// control point moves only 0.05·lean·h, so the trunk curves.
Shape PalmTree(const QPointF& base, double h, double lean) {
  Shape s;
  const QPointF top(base.x() + lean * h * 0.45, base.y() - h);
  s.Taper(base, QPointF(base.x() + lean * h * 0.05, base.y() - h * 0.55), top, 0.08 * h, 0.045 * h);
  // Frond directions in degrees. With y pointing down, negative angles point up, so -90 would be
  // straight up, and 160 and 20 hang out to the sides.
  const double angles[] = {-170, -140, -105, -70, -35, -10, 20, 160};
  for (double degrees : angles) {
    const double a = degrees * M_PI / 180;
    const double len = 0.42 * h;
    // Tips are squashed vertically by 0.55 and moved 0.2·h downward, while control points are
    // raised 0.1·h. Each frond arches up from the top of the trunk and then droops.
    const QPointF end = top + QPointF(std::cos(a) * len, std::sin(a) * len * 0.55 + 0.2 * h);
    const QPointF control = top + QPointF(std::cos(a) * len * 0.5, std::sin(a) * len * 0.5 - 0.1 * h);
    s.Taper(top, control, end, 0.075 * h, 0.006 * h);
  }
  s.Ellipse(top + QPointF(0.02 * h, 0.04 * h), 0.03 * h, 0.03 * h);
  s.Ellipse(top + QPointF(-0.03 * h, 0.035 * h), 0.028 * h, 0.028 * h);
  return s;
}

// A leaning trunk splits at fork into two tapered branches and a middle stick, under a wide flat
// canopy made of four overlapping thin ellipses.
Shape Acacia(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  const QPointF fork(x + 0.02 * h, y - 0.5 * h);
  s.Taper(base, QPointF(x - 0.03 * h, y - 0.25 * h), fork, 0.07 * h, 0.05 * h);
  s.Taper(fork, QPointF(x - 0.12 * h, y - 0.62 * h), QPointF(x - 0.3 * h, y - 0.8 * h), 0.045 * h, 0.02 * h);
  s.Taper(fork, QPointF(x + 0.12 * h, y - 0.65 * h), QPointF(x + 0.26 * h, y - 0.82 * h), 0.045 * h, 0.02 * h);
  s.Limb(fork, QPointF(x + 0.03 * h, y - 0.84 * h), 0.03 * h);
  s.Ellipse(QPointF(x, y - 0.88 * h), 0.56 * h, 0.085 * h);
  s.Ellipse(QPointF(x - 0.25 * h, y - 0.86 * h), 0.28 * h, 0.08 * h);
  s.Ellipse(QPointF(x + 0.28 * h, y - 0.87 * h), 0.3 * h, 0.075 * h);
  s.Ellipse(QPointF(x + 0.05 * h, y - 0.95 * h), 0.32 * h, 0.06 * h);
  return s;
}

// The body and each arm are rounded rectangles whose corner radius equals half their width, so
// their ends are fully round.
Shape Saguaro(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  const double r = 0.085 * h;
  QPainterPath main;
  // The body is h + r tall, running from y − h down to y + r, so its rounded bottom reaches r
  // below base.
  main.addRoundedRect(QRectF(x - r, y - h, 2 * r, h + r), r, r);
  s.Add(main);
  // side is -1 for left and 1 for right. Each arm is a horizontal bar reaching out from the body's
  // centre line by reach at height joinY, plus an upright bar at its outer end rising by rise.
  auto arm = [&](double side, double joinY, double reach, double rise) {
    const double ar = r * 0.75;
    QPainterPath across;
    // std::min picks the left end whichever way the arm points. The bar is widened by 0.4·ar so it
    // overlaps both the body and the upright.
    across.addRoundedRect(QRectF(std::min(x, x + side * reach) - ar * 0.2, joinY - ar, reach + ar * 0.4, 2 * ar),
                          ar, ar);
    s.Add(across);
    QPainterPath up;
    up.addRoundedRect(QRectF(x + side * reach - ar, joinY - rise, 2 * ar, rise + ar), ar, ar);
    s.Add(up);
  };
  arm(-1, y - 0.42 * h, 0.3 * h, 0.36 * h);
  arm(1, y - 0.58 * h, 0.27 * h, 0.3 * h);
  return s;
}

// Scatters count tufts with x drawn from Range(x0, x1). Each tuft is five thin triangular blades
// with roots on baseline and height between 0.5 and 1.0 of h.
Shape GrassTufts(Rng& rng, double x0, double x1, double baseline, double h, int count) {
  Shape s;
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(x0, x1);
    const double th = h * rng.Range(0.5, 1.0);
    for (int b = -2; b <= 2; ++b) {
      // Blades fan out by index b from −2 to 2 and get a small random lean. Outer blades are
      // shorter, since height falls by 15% for each step away from the middle.
      const double lean = b * 0.35 * th + rng.Range(-0.1, 0.1) * th;
      s.Poly({{x + b * 0.08 * th - 0.05 * th, baseline}, {x + lean, baseline - th * (1 - std::abs(b) * 0.15)},
              {x + b * 0.08 * th + 0.05 * th, baseline}});
    }
  }
  return s;
}

// ---- Animals ----

namespace {

// Points of an animal standing on `feet`: x to the right, y up, in heights.
struct Frame {
  // Ground point that the animal's feet stand on; offset (0,0) maps here.
  QPointF feet;
  // Scale: one unit of an offset equals h scene units.
  double h;
  // Turns animal-space offsets into scene points, flipping y so positive means up. For example
  // feet (100,200), h=80 and offset (0.1, 0.5) give (108, 160).
  QPointF operator()(double x, double y) const { return QPointF(feet.x() + x * h, feet.y() - y * h); }
};

}  // namespace

// Built in Frame units with the head at positive x, reaching about 1.02·h above feet. Legs run
// from the body to y=0 and each gets a slight outward splay.
Shape Giraffe(const QPointF& feet, double h) {
  Frame P{feet, h};
  Shape s;
  s.Poly({P(-0.2, 0.44), P(-0.2, 0.55), P(-0.05, 0.6), P(0.12, 0.64), P(0.19, 0.58), P(0.17, 0.45), P(0.0, 0.4)});
  s.Ellipse(P(-0.15, 0.5), 0.06 * h, 0.06 * h);
  s.Ellipse(P(0.13, 0.54), 0.07 * h, 0.08 * h);
  for (double x : {-0.17, -0.11, 0.1, 0.16}) s.Limb(P(x, 0.47), P(x + (x > 0 ? 0.01 : -0.01), 0.0), 0.028 * h);
  s.Taper(P(0.13, 0.57), P(0.22, 0.78), P(0.28, 0.94), 0.1 * h, 0.05 * h);
  s.Taper(P(0.26, 0.95), P(0.31, 0.95), P(0.38, 0.9), 0.06 * h, 0.035 * h);
  s.Limb(P(0.265, 0.97), P(0.26, 1.02), 0.012 * h);
  s.Limb(P(0.29, 0.97), P(0.29, 1.02), 0.012 * h);
  s.Limb(P(0.25, 0.96), P(0.22, 0.98), 0.015 * h);
  s.Limb(P(-0.2, 0.54), P(-0.23, 0.34), 0.01 * h);
  s.Ellipse(P(-0.23, 0.33), 0.012 * h, 0.025 * h);
  return s;
}

// Body, head and ear ellipses, a trunk made with Taper down to near the ground, four
// rounded-rectangle legs and a thin tail.
Shape Elephant(const QPointF& feet, double h) {
  Frame P{feet, h};
  Shape s;
  s.Ellipse(P(-0.05, 0.58), 0.42 * h, 0.3 * h);
  s.Ellipse(P(0.36, 0.66), 0.16 * h, 0.19 * h);
  s.Ellipse(P(0.24, 0.64), 0.13 * h, 0.2 * h);
  s.Taper(P(0.45, 0.58), P(0.6, 0.35), P(0.56, 0.06), 0.11 * h, 0.05 * h);
  for (double x : {-0.34, -0.2, 0.08, 0.22}) {
    QPainterPath leg;
    // Corners are given as top then bottom, so normalized() is needed for the rectangle to have
    // positive height.
    leg.addRoundedRect(QRectF(P(x - 0.065, 0.45), P(x + 0.065, 0.0)).normalized(), 0.03 * h, 0.03 * h);
    s.Add(leg);
  }
  s.Limb(P(-0.46, 0.62), P(-0.5, 0.32), 0.022 * h);
  return s;
}

// Thin body on four splayed legs, a neck and head, and two backward-curving horns that reach past
// 1.0·h.
Shape Antelope(const QPointF& feet, double h) {
  Frame P{feet, h};
  Shape s;
  s.Ellipse(P(0.0, 0.55), 0.24 * h, 0.1 * h);
  for (double x : {-0.17, -0.12, 0.12, 0.17}) s.Limb(P(x, 0.52), P(x + (x > 0 ? 0.02 : -0.02), 0.0), 0.025 * h);
  s.Taper(P(0.17, 0.58), P(0.25, 0.7), P(0.28, 0.82), 0.09 * h, 0.05 * h);
  s.Taper(P(0.27, 0.84), P(0.33, 0.82), P(0.37, 0.76), 0.055 * h, 0.03 * h);
  s.Taper(P(0.27, 0.86), P(0.25, 0.98), P(0.17, 1.06), 0.02 * h, 0.006 * h);
  s.Taper(P(0.29, 0.86), P(0.28, 0.98), P(0.21, 1.07), 0.02 * h, 0.006 * h);
  s.Limb(P(-0.23, 0.58), P(-0.27, 0.5), 0.02 * h);
  return s;
}

// Much like the antelope, but the ear is a Limb and each antler has a main beam plus two tines.
Shape Deer(const QPointF& feet, double h) {
  Frame P{feet, h};
  Shape s;
  s.Ellipse(P(0.0, 0.55), 0.25 * h, 0.11 * h);
  for (double x : {-0.18, -0.12, 0.12, 0.18}) s.Limb(P(x, 0.5), P(x + (x > 0 ? 0.015 : -0.015), 0.0), 0.025 * h);
  s.Taper(P(0.17, 0.58), P(0.22, 0.72), P(0.26, 0.8), 0.1 * h, 0.055 * h);
  s.Taper(P(0.24, 0.82), P(0.31, 0.82), P(0.36, 0.76), 0.06 * h, 0.03 * h);
  s.Limb(P(0.22, 0.85), P(0.19, 0.89), 0.025 * h);
  // Antlers.
  for (double side : {0.0, 0.035}) {
    s.Taper(P(0.25 + side, 0.86), P(0.2 + side, 0.98), P(0.13 + side, 1.08), 0.018 * h, 0.008 * h);
    s.Limb(P(0.21 + side, 0.96), P(0.25 + side, 1.04), 0.012 * h);
    s.Limb(P(0.17 + side, 1.02), P(0.19 + side, 1.1), 0.01 * h);
  }
  s.Limb(P(-0.24, 0.6), P(-0.27, 0.55), 0.03 * h);
  return s;
}

// A closed outline rather than separate parts. The upper edge goes tip to body to tip and the
// lower edge comes back the same way. flap scales how high the wings arch, and at flap 0 only the
// 0.16·s belly dip remains.
Shape Bird(const QPointF& at, double span, double flap) {
  // s is half the wingspan, so the tips are at ±span/2 from at.
  const double s = span / 2;
  QPainterPath b;
  b.moveTo(at + QPointF(-s, s * 0.15 * flap));
  b.quadTo(at + QPointF(-s * 0.5, -s * 0.5 * flap), at + QPointF(0, 0));
  b.quadTo(at + QPointF(s * 0.5, -s * 0.5 * flap), at + QPointF(s, s * 0.15 * flap));
  b.quadTo(at + QPointF(s * 0.45, -s * 0.28 * flap), at + QPointF(0, s * 0.16));
  b.quadTo(at + QPointF(-s * 0.45, -s * 0.28 * flap), at + QPointF(-s, s * 0.15 * flap));
  Shape out;
  out.Add(b);
  return out;
}

// Body plus a hump ellipse on top, four legs, an S-shaped neck and head from two tapers, and a
// tail.
Shape Camel(const QPointF& feet, double h) {
  Frame P{feet, h};
  Shape s;
  s.Ellipse(P(0.0, 0.6), 0.27 * h, 0.12 * h);
  s.Ellipse(P(-0.03, 0.7), 0.14 * h, 0.11 * h);
  for (double x : {-0.18, -0.12, 0.13, 0.19}) s.Limb(P(x, 0.56), P(x + (x > 0 ? 0.01 : -0.01), 0.0), 0.03 * h);
  s.Taper(P(0.2, 0.6), P(0.4, 0.52), P(0.37, 0.8), 0.09 * h, 0.055 * h);
  s.Taper(P(0.36, 0.82), P(0.42, 0.84), P(0.47, 0.79), 0.06 * h, 0.035 * h);
  s.Limb(P(-0.26, 0.64), P(-0.29, 0.46), 0.015 * h);
  return s;
}

// A horse and seated rider in one Frame. Each back leg is two Limbs joined at a bent knee. The
// rider's torso, arm, leg, head and hat follow the horse body.
Shape HorseAndRider(const QPointF& feet, double h) {
  Frame P{feet, h};
  Shape s;
  s.Ellipse(P(0.0, 0.5), 0.25 * h, 0.1 * h);
  s.Ellipse(P(0.14, 0.52), 0.1 * h, 0.1 * h);
  s.Limb(P(-0.17, 0.48), P(-0.22, 0.25), 0.04 * h);
  s.Limb(P(-0.22, 0.25), P(-0.2, 0.0), 0.025 * h);
  s.Limb(P(-0.12, 0.46), P(-0.1, 0.0), 0.028 * h);
  s.Limb(P(0.15, 0.46), P(0.24, 0.22), 0.035 * h);
  s.Limb(P(0.24, 0.22), P(0.22, 0.0), 0.025 * h);
  s.Limb(P(0.1, 0.46), P(0.08, 0.0), 0.028 * h);
  s.Taper(P(0.17, 0.52), P(0.25, 0.7), P(0.3, 0.78), 0.12 * h, 0.06 * h);
  s.Taper(P(0.29, 0.79), P(0.36, 0.74), P(0.4, 0.66), 0.07 * h, 0.04 * h);
  s.Limb(P(0.29, 0.8), P(0.28, 0.86), 0.02 * h);
  s.Taper(P(-0.24, 0.55), P(-0.36, 0.48), P(-0.33, 0.28), 0.06 * h, 0.02 * h);
  // The rider, hat and all.
  s.Taper(P(-0.02, 0.58), P(0.0, 0.72), P(0.03, 0.86), 0.1 * h, 0.08 * h);
  s.Limb(P(-0.01, 0.6), P(0.05, 0.44), 0.04 * h);
  s.Limb(P(0.05, 0.44), P(0.04, 0.34), 0.03 * h);
  s.Limb(P(0.04, 0.82), P(0.14, 0.7), 0.03 * h);
  s.Ellipse(P(0.035, 0.92), 0.04 * h, 0.045 * h);
  s.Ellipse(P(0.035, 0.965), 0.09 * h, 0.014 * h);
  QPainterPath crown;
  // Corners are given top-left then bottom-right in Frame units, which become top then bottom on
  // screen, so normalized() is needed here too.
  crown.addRoundedRect(QRectF(P(-0.01, 1.03), P(0.08, 0.96)).normalized(), 0.015 * h, 0.015 * h);
  s.Add(crown);
  return s;
}

// Built around the origin in units of len, then rotated by angle degrees and moved to centre.
// Because the translate comes first in the QTransform, points are rotated about the origin before
// they are placed.
Shape Dolphin(const QPointF& centre, double len, double angle) {
  Shape s;
  auto P = [len](double x, double y) { return QPointF(x * len, y * len); };
  // The body is two tapers that are thickest (0.17·len) where they meet near x=0, thinning toward
  // the tail at −0.45 and toward the beak.
  s.Taper(P(-0.45, 0.0), P(-0.2, -0.1), P(0.05, -0.06), 0.03 * len, 0.17 * len);
  s.Taper(P(0.0, -0.06), P(0.2, -0.05), P(0.34, 0.02), 0.17 * len, 0.07 * len);
  s.Limb(P(0.32, 0.02), P(0.44, 0.05), 0.035 * len);
  s.Poly({P(-0.08, -0.12), P(-0.02, -0.26), P(0.06, -0.12)});
  // The tail flukes are a notched quadrilateral at the rear end of the body.
  s.Poly({P(-0.43, 0.0), P(-0.55, -0.1), P(-0.5, 0.0), P(-0.55, 0.1)});
  s.Poly({P(0.08, 0.0), P(0.02, 0.14), P(0.14, 0.02)});
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(angle);
  return s.Mapped(t);
}

// An oval body with a forked tail (a notched quadrilateral at −x) and a top fin, placed directly
// in scene space.
Shape Fish(const QPointF& centre, double len) {
  Shape s;
  const double x = centre.x(), y = centre.y();
  s.Ellipse(centre, 0.32 * len, 0.15 * len);
  s.Poly({{x - 0.26 * len, y}, {x - 0.5 * len, y - 0.17 * len}, {x - 0.44 * len, y}, {x - 0.5 * len, y + 0.17 * len}});
  s.Poly({{x - 0.12 * len, y - 0.12 * len}, {x + 0.02 * len, y - 0.24 * len}, {x + 0.12 * len, y - 0.12 * len}});
  return s;
}

// Laid out in units of span around centre c, with the head at positive x and the tail at negative
// x.
Shape Dragon(const QPointF& c, double span) {
  Shape s;
  auto P = [&](double x, double y) { return c + QPointF(x * span, y * span); };
  // Wings first: the far one up and back, the near one spread forward.
  auto wing = [&](QPointF root, QPointF elbow, QPointF tip, QPointF f1, QPointF f2, QPointF root2) {
    QPainterPath w;
    w.moveTo(root);
    w.lineTo(elbow);
    w.lineTo(tip);
    // Each membrane control point is the chord's midpoint moved 25% toward root, so each edge
    // between fingers curves inward toward the body, giving a scalloped trailing edge.
    w.quadTo((tip + f1) / 2 + (root - (tip + f1) / 2) * 0.25, f1);
    w.quadTo((f1 + f2) / 2 + (root - (f1 + f2) / 2) * 0.25, f2);
    w.quadTo((f2 + root2) / 2 + (root - (f2 + root2) / 2) * 0.25, root2);
    w.closeSubpath();
    s.Add(w);
    s.Limb(elbow, tip, 0.018 * span);
    s.Limb(root, elbow, 0.028 * span);
  };
  wing(P(0.0, -0.03), P(-0.12, -0.3), P(-0.34, -0.44), P(-0.26, -0.16), P(-0.1, -0.1), P(0.08, -0.03));
  wing(P(0.04, -0.04), P(0.12, -0.32), P(0.02, -0.52), P(0.02, -0.26), P(0.08, -0.14), P(0.14, -0.02));
  s.Taper(P(-0.16, 0.02), P(0.0, -0.06), P(0.18, 0.0), 0.1 * span, 0.09 * span);
  s.Taper(P(0.16, 0.0), P(0.26, -0.02), P(0.3, -0.13), 0.075 * span, 0.05 * span);
  s.Taper(P(0.28, -0.14), P(0.34, -0.16), P(0.42, -0.12), 0.06 * span, 0.025 * span);
  s.Poly({P(0.3, -0.11), P(0.41, -0.09), P(0.33, -0.08)});
  s.Taper(P(0.3, -0.16), P(0.27, -0.21), P(0.22, -0.23), 0.025 * span, 0.004 * span);
  s.Taper(P(-0.14, 0.02), P(-0.36, 0.14), P(-0.52, 0.02), 0.07 * span, 0.015 * span);
  s.Poly({P(-0.5, 0.02), P(-0.58, -0.04), P(-0.6, 0.05), P(-0.53, 0.06)});
  s.Limb(P(0.1, 0.02), P(0.15, 0.1), 0.03 * span);
  s.Limb(P(-0.08, 0.03), P(-0.06, 0.12), 0.032 * span);
  // Spines along the back.
  for (int i = 0; i < 5; ++i) {
    // Five spines every 0.06·span along the back. std::abs(i−2) raises the middle one slightly
    // higher than the rest, following the back's curve.
    const QPointF b = P(-0.12 + i * 0.06, -0.045 + std::abs(i - 2) * 0.004);
    s.Poly({b + QPointF(-0.015 * span, 0), b + QPointF(0, -0.035 * span), b + QPointF(0.015 * span, 0)});
  }
  return s;
}

// ---- Buildings and things ----

std::vector<QPainterPath> Pyramid(const QPointF& base, double width, double height) {
  const QPointF left(base.x() - width / 2, base.y());
  const QPointF right(base.x() + width / 2, base.y());
  const QPointF front(base.x() + width * 0.12, base.y());
  // The apex sits 0.04·width right of centre, so the two faces are unequal, like a pyramid seen at
  // an angle.
  const QPointF apex(base.x() + width * 0.04, base.y() - height);
  QPainterPath a, b;
  a.addPolygon(QPolygonF{left, apex, front});
  a.closeSubpath();
  b.addPolygon(QPolygonF{front, apex, right});
  b.closeSubpath();
  return {a, b};
}

// Uses Frame so that l scales both axes and y counts up from base: a rounded body, forward paws, a
// raised chest block, and a head with a headdress outline.
Shape Sphinx(const QPointF& base, double l) {
  Frame P{base, l};
  Shape s;
  QPainterPath body;
  body.addRoundedRect(QRectF(P(-0.5, 0.22), P(0.28, 0.0)).normalized(), 0.08 * l, 0.08 * l);
  s.Add(body);
  s.Rect(QRectF(P(0.2, 0.07), P(0.52, 0.0)));
  s.Rect(QRectF(P(0.14, 0.36), P(0.32, 0.0)));
  s.Poly({P(0.1, 0.33), P(0.36, 0.33), P(0.33, 0.5), P(0.25, 0.55), P(0.16, 0.5)});
  s.Rect(QRectF(P(0.3, 0.48), P(0.36, 0.37)));
  return s;
}

Shape Obelisk(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Poly({{x - 0.06 * h, y}, {x - 0.045 * h, y - 0.9 * h}, {x, y - h}, {x + 0.045 * h, y - 0.9 * h}, {x + 0.06 * h, y}});
  s.Rect(QRectF(x - 0.09 * h, y - 0.04 * h, 0.18 * h, 0.04 * h));
  return s;
}

namespace {

// Battlements along the top of a wall from x0 to x1 at `top`.
void Merlons(Shape& s, double x0, double x1, double top, double size) {
  // At least two merlons. For example a 300-wide wall with size 9 gives int(300/18) = 16 merlons
  // on a step of 18.75.
  const int n = std::max(2, static_cast<int>((x1 - x0) / (size * 2)));
  const double step = (x1 - x0) / n;
  for (int i = 0; i < n; ++i) {
    // Each merlon is 55% of its step wide, 15% in from the step's start. It is size + 0.5 tall, so
    // it overlaps the wall top by half a unit and leaves no gap between them.
    s.Rect(QRectF(x0 + i * step + step * 0.15, top - size, step * 0.55, size + 0.5));
  }
}

}  // namespace

Shape Castle(const QPointF& base, double w, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  const double merlon = 0.045 * h;
  // Curtain wall, keep and four towers with pointed roofs and pennants.
  s.Rect(QRectF(x - 0.42 * w, y - 0.42 * h, 0.84 * w, 0.42 * h));
  Merlons(s, x - 0.42 * w, x + 0.42 * w, y - 0.42 * h, merlon);
  s.Rect(QRectF(x - 0.16 * w, y - 0.68 * h, 0.32 * w, 0.68 * h));
  Merlons(s, x - 0.16 * w, x + 0.16 * w, y - 0.68 * h, merlon);
  struct Tower { double cx, width, top; };
  // Two outer towers at the wall ends, and two taller inner towers at ±0.2·w next to the keep,
  // with different tops.
  for (const Tower& t : {Tower{-0.42, 0.13, 0.62}, Tower{0.42, 0.13, 0.62}, Tower{-0.2, 0.1, 0.82}, Tower{0.2, 0.1, 0.86}}) {
    const double tx = x + t.cx * w, tw = t.width * w, ty = y - t.top * h;
    s.Rect(QRectF(tx - tw / 2, ty, tw, y - ty));
    // A ledge 1.24 times the tower width sits under each conical roof, whose sides start from the
    // ledge's ends.
    s.Rect(QRectF(tx - tw * 0.62, ty - 0.02 * h, tw * 1.24, 0.035 * h));
    s.Poly({{tx - tw * 0.62, ty - 0.02 * h}, {tx, ty - 0.22 * h}, {tx + tw * 0.62, ty - 0.02 * h}});
    s.Limb(QPointF(tx, ty - 0.21 * h), QPointF(tx, ty - 0.3 * h), 0.012 * h);
    // A triangular pennant points right from the top of the 0.09·h flagpole.
    s.Poly({{tx, ty - 0.3 * h}, {tx + 0.08 * h, ty - 0.28 * h}, {tx, ty - 0.255 * h}});
  }
  return s;
}

Shape Temple(const QPointF& base, double w, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Rect(QRectF(x - 0.5 * w, y - 0.07 * h, w, 0.07 * h));
  s.Rect(QRectF(x - 0.46 * w, y - 0.13 * h, 0.92 * w, 0.065 * h));
  const int columns = 6;
  for (int i = 0; i < columns; ++i) {
    // Six columns spread evenly over 0.8·w, 0.16·w apart, from x − 0.4·w to x + 0.4·w.
    const double cx = x - 0.4 * w + i * 0.8 * w / (columns - 1);
    s.Rect(QRectF(cx - 0.035 * w, y - 0.76 * h, 0.07 * w, 0.64 * h));
    s.Rect(QRectF(cx - 0.05 * w, y - 0.78 * h, 0.1 * w, 0.03 * h));
  }
  s.Rect(QRectF(x - 0.47 * w, y - 0.88 * h, 0.94 * w, 0.11 * h));
  s.Poly({{x - 0.5 * w, y - 0.87 * h}, {x, y - h}, {x + 0.5 * w, y - 0.87 * h}});
  return s;
}

// Returns exactly three parts: parts[0] is the tapered tower, parts[1] the gallery, cap and spire
// merged into one path, and parts[2] the lantern glass.
Shape Lighthouse(const QPointF& base, double h) {
  Shape tower, top, glass;
  const double x = base.x(), y = base.y();
  tower.Poly({{x - 0.11 * h, y}, {x - 0.065 * h, y - 0.74 * h}, {x + 0.065 * h, y - 0.74 * h}, {x + 0.11 * h, y}});
  top.Rect(QRectF(x - 0.1 * h, y - 0.78 * h, 0.2 * h, 0.04 * h));
  top.Rect(QRectF(x - 0.06 * h, y - 0.8 * h, 0.12 * h, 0.02 * h));
  top.Poly({{x - 0.07 * h, y - 0.9 * h}, {x, y - 0.99 * h}, {x + 0.07 * h, y - 0.9 * h}});
  top.Limb(QPointF(x, y - 0.98 * h), QPointF(x, y - h * 1.03), 0.01 * h);
  glass.Rect(QRectF(x - 0.055 * h, y - 0.9 * h, 0.11 * h, 0.1 * h));
  Shape out;
  // Each builder Shape holds exactly one part here except top, so indices 0 of tower and glass are
  // present.
  out.parts = {tower.parts[0], QPainterPath(), QPainterPath()};
  for (const QPainterPath& part : top.parts) out.parts[1].addPath(part);
  out.parts[2] = glass.parts[0];
  // Winding fill makes overlapping subpaths in the merged gallery fill as one area. QPainterPath
  // defaults to odd-even fill, under which overlaps would show as holes.
  out.parts[1].setFillRule(Qt::WindingFill);
  return out;
}

// w is the waterline point. The hull rises from 0.04·h below it, and the mast, mainsail and jib
// rise to 1.0·h above it, as four separate parts.
Shape Sailboat(const QPointF& w, double h) {
  Shape s;
  const double x = w.x(), y = w.y();
  QPainterPath hull;
  hull.moveTo(x - 0.42 * h, y - 0.1 * h);
  hull.lineTo(x + 0.48 * h, y - 0.1 * h);
  hull.quadTo(x + 0.3 * h, y + 0.04 * h, x + 0.2 * h, y + 0.04 * h);
  hull.lineTo(x - 0.3 * h, y + 0.04 * h);
  hull.closeSubpath();
  s.Add(hull);
  QPainterPath mast;
  mast.addRect(QRectF(x - 0.012 * h, y - h, 0.024 * h, 0.9 * h));
  s.Add(mast);
  QPainterPath main;
  main.moveTo(x - 0.03 * h, y - 0.96 * h);
  main.quadTo(x - 0.2 * h, y - 0.5 * h, x - 0.36 * h, y - 0.16 * h);
  main.lineTo(x - 0.03 * h, y - 0.16 * h);
  main.closeSubpath();
  s.Add(main);
  QPainterPath jib;
  jib.moveTo(x + 0.03 * h, y - 0.9 * h);
  jib.quadTo(x + 0.25 * h, y - 0.45 * h, x + 0.38 * h, y - 0.16 * h);
  jib.lineTo(x + 0.03 * h, y - 0.16 * h);
  jib.closeSubpath();
  s.Add(jib);
  return s;
}

// A rounded body, a nose cone of two cubic curves meeting at the tip, one path holding both fins
// and a centre fin, and a round window.
Shape Rocket(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  const double r = 0.08 * h;
  QPainterPath body;
  body.addRoundedRect(QRectF(x - r, y - 0.72 * h, 2 * r, 0.68 * h), r * 0.3, r * 0.3);
  s.Add(body);
  QPainterPath nose;
  nose.moveTo(x - r, y - 0.7 * h);
  nose.cubicTo(x - r, y - 0.86 * h, x - r * 0.3, y - 0.95 * h, x, y - h);
  nose.cubicTo(x + r * 0.3, y - 0.95 * h, x + r, y - 0.86 * h, x + r, y - 0.7 * h);
  nose.closeSubpath();
  s.Add(nose);
  QPainterPath fins;
  // The left and right fins are mirror images about x, and their lower corners reach 0.02·h below
  // base.
  fins.addPolygon(QPolygonF{{x - r, y - 0.3 * h}, {x - 2.3 * r, y - 0.05 * h}, {x - 2.3 * r, y + 0.02 * h}, {x - r, y - 0.06 * h}});
  fins.closeSubpath();
  fins.addPolygon(QPolygonF{{x + r, y - 0.3 * h}, {x + 2.3 * r, y - 0.05 * h}, {x + 2.3 * r, y + 0.02 * h}, {x + r, y - 0.06 * h}});
  fins.closeSubpath();
  fins.addRect(QRectF(x - r * 0.25, y - 0.22 * h, r * 0.5, 0.24 * h));
  s.Add(fins);
  QPainterPath window;
  window.addEllipse(QPointF(x, y - 0.56 * h), r * 0.45, r * 0.45);
  s.Add(window);
  return s;
}

// An open lattice tower of Limbs, a rotor of twelve blades around a hub, and a tail vane pointing
// right.
Shape Windmill(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  const QPointF hub(x, y - 0.82 * h);
  // Legs are at least 1 unit wide, so a small windmill still gets visible struts.
  const double legW = std::max(1.0, 0.018 * h);
  s.Limb(QPointF(x - 0.16 * h, y), QPointF(x - 0.03 * h, y - 0.78 * h), legW);
  s.Limb(QPointF(x + 0.16 * h, y), QPointF(x + 0.03 * h, y - 0.78 * h), legW);
  s.Limb(QPointF(x - 0.05 * h, y), QPointF(x - 0.01 * h, y - 0.78 * h), legW * 0.8);
  // Levels i = 1..4 sit at fractions t = i/5 of the 0.78·h lattice height. The tower's half width
  // narrows linearly from 0.16·h at the ground to 0.03·h at the top: at t = 0.4 it is 0.108·h.
  for (int i = 1; i <= 4; ++i) {
    const double t = i / 5.0;
    const double yy = y - t * 0.78 * h;
    const double half = 0.16 * h * (1 - t) + 0.03 * h * t;
    s.Limb(QPointF(x - half, yy), QPointF(x + half, yy), legW * 0.7);
    const double t2 = (i - 1) / 5.0;
    const double half2 = 0.16 * h * (1 - t2) + 0.03 * h * t2;
    // The diagonal brace runs from the left edge of the level below (t2) to the right edge of this
    // level, giving a zigzag of braces.
    s.Limb(QPointF(x - half2, y - t2 * 0.78 * h), QPointF(x + half, yy), legW * 0.5);
  }
  for (int i = 0; i < 12; ++i) {
    // Blades are π/6 (30°) apart. Each one is a thin triangle from 0.05·h to 0.2·h out from the
    // hub, 0.05·h wide at its outer end.
    const double a = i * M_PI / 6;
    const QPointF inner = hub + QPointF(std::cos(a), std::sin(a)) * 0.05 * h;
    const QPointF outer = hub + QPointF(std::cos(a), std::sin(a)) * 0.2 * h;
    const QPointF side = QPointF(-std::sin(a), std::cos(a)) * 0.025 * h;
    s.Poly({inner, outer - side, outer + side});
  }
  s.Ellipse(hub, 0.035 * h, 0.035 * h);
  s.Poly({hub, hub + QPointF(0.3 * h, -0.03 * h), hub + QPointF(0.36 * h, -0.09 * h), hub + QPointF(0.36 * h, 0.03 * h),
          hub + QPointF(0.3 * h, 0.02 * h)});
  return s;
}

Shape WagonWheel(const QPointF& c, double r) {
  Shape s;
  QPainterPath rim;
  // Two concentric circles with odd-even fill make a ring of thickness 0.16·r.
  rim.addEllipse(c, r, r);
  rim.addEllipse(c, r * 0.84, r * 0.84);
  rim.setFillRule(Qt::OddEvenFill);
  s.Add(rim);
  // Each spoke is a full diameter, so six spokes at 30° steps from 0° to 150° give twelve spoke
  // ends evenly around the hub.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 6;
    s.Limb(c + QPointF(std::cos(a), std::sin(a)) * r * 0.9, c - QPointF(std::cos(a), std::sin(a)) * r * 0.9, r * 0.09);
  }
  s.Ellipse(c, r * 0.2, r * 0.2);
  return s;
}

// Returns three parts: parts[0] cup with both handles, parts[1] stem, parts[2] plinth.
Shape Trophy(const QPointF& base, double h) {
  const double x = base.x(), y = base.y();
  QPainterPath cup;
  cup.moveTo(x - 0.3 * h, y - h);
  cup.lineTo(x + 0.3 * h, y - h);
  cup.cubicTo(x + 0.3 * h, y - 0.62 * h, x + 0.12 * h, y - 0.5 * h, x + 0.05 * h, y - 0.48 * h);
  cup.lineTo(x - 0.05 * h, y - 0.48 * h);
  cup.cubicTo(x - 0.12 * h, y - 0.5 * h, x - 0.3 * h, y - 0.62 * h, x - 0.3 * h, y - h);
  cup.closeSubpath();
  // Each handle is a ring from two ellipses under odd-even fill. United with the cup, it ends up
  // in a single outline.
  for (double side : {-1.0, 1.0}) {
    QPainterPath handle;
    handle.addEllipse(QPointF(x + side * 0.33 * h, y - 0.82 * h), 0.12 * h, 0.13 * h);
    handle.addEllipse(QPointF(x + side * 0.33 * h, y - 0.82 * h), 0.07 * h, 0.08 * h);
    handle.setFillRule(Qt::OddEvenFill);
    cup = cup.united(handle);
  }
  QPainterPath stem;
  stem.addRect(QRectF(x - 0.05 * h, y - 0.5 * h, 0.1 * h, 0.3 * h));
  stem.addEllipse(QPointF(x, y - 0.3 * h), 0.1 * h, 0.04 * h);
  // Winding fill keeps the overlap between the stem rectangle and its knob ellipse filled, where
  // odd-even fill would leave a hole.
  stem.setFillRule(Qt::WindingFill);
  QPainterPath plinth;
  plinth.addRect(QRectF(x - 0.22 * h, y - 0.2 * h, 0.44 * h, 0.2 * h));
  plinth.addRect(QRectF(x - 0.17 * h, y - 0.25 * h, 0.34 * h, 0.06 * h));
  plinth.setFillRule(Qt::WindingFill);
  Shape s;
  s.parts = {cup, stem, plinth};
  return s;
}

// Dome, wide flat brim ellipse and a raised centre ridge, all resting on base.
Shape HardHat(const QPointF& base, double w) {
  Shape s;
  const double x = base.x(), y = base.y();
  QPainterPath dome;
  dome.moveTo(x - 0.4 * w, y - 0.05 * w);
  dome.cubicTo(x - 0.4 * w, y - 0.62 * w, x + 0.4 * w, y - 0.62 * w, x + 0.4 * w, y - 0.05 * w);
  dome.closeSubpath();
  s.Add(dome);
  s.Ellipse(QPointF(x, y - 0.05 * w), 0.5 * w, 0.07 * w);
  s.Rect(QRectF(x - 0.06 * w, y - 0.48 * w, 0.12 * w, 0.44 * w));
  return s;
}

// Built around the origin with the handle along y, then rotated by angle degrees and moved to c,
// like Dolphin.
Shape Hammer(const QPointF& c, double len, double angle) {
  Shape s;
  s.Limb(QPointF(0, 0.45 * len), QPointF(0, -0.35 * len), 0.09 * len);
  QPainterPath head;
  head.addRoundedRect(QRectF(-0.25 * len, -0.5 * len, 0.5 * len, 0.16 * len), 0.03 * len, 0.03 * len);
  s.Add(head);
  s.Poly({{0.2 * len, -0.5 * len}, {0.36 * len, -0.56 * len}, {0.38 * len, -0.46 * len}, {0.2 * len, -0.34 * len}});
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotate(angle);
  return s.Mapped(t);
}

// Handle and ring end along y around the origin, then rotated and moved to c like Hammer.
Shape Wrench(const QPointF& c, double len, double angle) {
  Shape s;
  s.Limb(QPointF(0, 0.45 * len), QPointF(0, -0.3 * len), 0.1 * len);
  QPainterPath jaw;
  jaw.addEllipse(QPointF(0, -0.38 * len), 0.17 * len, 0.17 * len);
  QPainterPath notch;
  notch.addRect(QRectF(-0.06 * len, -0.6 * len, 0.12 * len, 0.24 * len));
  // Taking the notch rectangle out of the jaw circle opens it toward −y, making an open-ended jaw.
  s.Add(jaw.subtracted(notch));
  s.Ellipse(QPointF(0, 0.45 * len), 0.08 * len, 0.08 * len);
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotate(angle);
  return s.Mapped(t);
}

// The outline has four vertices per tooth, 2π/(4·teeth) apart. Indices ≡ 0,1 mod 4 sit at r and
// 2,3 at 0.8·r, so each tooth is flat-topped. For example 12 teeth give 48 vertices 7.5° apart.
Shape Gear(const QPointF& c, double r, int teeth) {
  QPolygonF outline;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * M_PI / (teeth * 4);
    const double radius = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.8;
    outline << c + QPointF(std::cos(a), std::sin(a)) * radius;
  }
  QPainterPath gear;
  gear.addPolygon(outline);
  gear.closeSubpath();
  gear.addEllipse(c, r * 0.32, r * 0.32);
  // Odd-even fill makes the central circle of radius 0.32·r a hole through the gear.
  gear.setFillRule(Qt::OddEvenFill);
  Shape s;
  s.Add(gear);
  return s;
}

Shape EiffelTower(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  QPainterPath t;
  t.moveTo(x - 0.3 * h, y);
  // One outline: the outer legs curve in to the tower and spire at y − h, then down the right
  // side.
  t.quadTo(x - 0.12 * h, y - 0.24 * h, x - 0.065 * h, y - 0.55 * h);
  t.lineTo(x - 0.018 * h, y - 0.9 * h);
  t.lineTo(x, y - h);
  t.lineTo(x + 0.018 * h, y - 0.9 * h);
  t.lineTo(x + 0.065 * h, y - 0.55 * h);
  t.quadTo(x + 0.12 * h, y - 0.24 * h, x + 0.3 * h, y);
  t.lineTo(x + 0.2 * h, y);
  // The closing curve runs from the right foot's inner corner back to the left foot through a
  // control point at 0.24·h, so the arch between the legs reaches 0.12·h above base.
  t.quadTo(x, y - 0.24 * h, x - 0.2 * h, y);
  t.closeSubpath();
  s.Add(t);
  s.Rect(QRectF(x - 0.17 * h, y - 0.3 * h, 0.34 * h, 0.025 * h));
  s.Rect(QRectF(x - 0.085 * h, y - 0.57 * h, 0.17 * h, 0.02 * h));
  s.Rect(QRectF(x - 0.03 * h, y - 0.9 * h, 0.06 * h, 0.02 * h));
  return s;
}

Shape ClockTower(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Rect(QRectF(x - 0.08 * h, y - 0.62 * h, 0.16 * h, 0.62 * h));
  s.Rect(QRectF(x - 0.1 * h, y - 0.77 * h, 0.2 * h, 0.16 * h));
  s.Rect(QRectF(x - 0.085 * h, y - 0.85 * h, 0.17 * h, 0.09 * h));
  s.Poly({{x - 0.09 * h, y - 0.85 * h}, {x, y - h}, {x + 0.09 * h, y - 0.85 * h}});
  // Small triangular corner pieces stick up from both top corners of the clock stage.
  for (double side : {-1.0, 1.0}) {
    s.Poly({{x + side * 0.1 * h, y - 0.77 * h}, {x + side * 0.1 * h, y - 0.86 * h}, {x + side * 0.08 * h, y - 0.77 * h}});
  }
  return s;
}

Shape Liberty(const QPointF& base, double h) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Poly({{x - 0.16 * h, y}, {x - 0.12 * h, y - 0.42 * h}, {x + 0.12 * h, y - 0.42 * h}, {x + 0.16 * h, y}});
  s.Rect(QRectF(x - 0.14 * h, y - 0.46 * h, 0.28 * h, 0.04 * h));
  s.Taper(QPointF(x, y - 0.46 * h), QPointF(x - 0.01 * h, y - 0.65 * h), QPointF(x, y - 0.82 * h), 0.14 * h, 0.07 * h);
  s.Ellipse(QPointF(x, y - 0.86 * h), 0.035 * h, 0.04 * h);
  // Five spikes of length 0.07·h fan out around straight up (−π/2) in steps of 0.38 rad, spanning
  // ±0.76 rad.
  for (int i = -2; i <= 2; ++i) {
    const double a = -M_PI / 2 + i * 0.38;
    s.Limb(QPointF(x, y - 0.88 * h), QPointF(x, y - 0.88 * h) + QPointF(std::cos(a), std::sin(a)) * 0.07 * h, 0.012 * h);
  }
  // A raised arm slants up and to the right from the shoulder and carries a small block with an
  // ellipse on top.
  s.Limb(QPointF(x + 0.03 * h, y - 0.78 * h), QPointF(x + 0.07 * h, y - 0.95 * h), 0.03 * h);
  s.Rect(QRectF(x + 0.05 * h, y - 0.99 * h, 0.04 * h, 0.04 * h));
  s.Ellipse(QPointF(x + 0.07 * h, y - 1.01 * h), 0.025 * h, 0.03 * h);
  s.Rect(QRectF(x - 0.09 * h, y - 0.72 * h, 0.05 * h, 0.08 * h));
  return s;
}

namespace {

// A dome whose base spans cx ± 0.7·r at by. It bulges outward to 1.4·r control points and narrows
// to a point 2.2·r above by.
QPainterPath Onion(double cx, double by, double r) {
  QPainterPath o;
  o.moveTo(cx - r * 0.7, by);
  o.cubicTo(cx - r * 1.4, by - r * 0.9, cx - r * 0.3, by - r * 1.5, cx, by - r * 2.2);
  o.cubicTo(cx + r * 0.3, by - r * 1.5, cx + r * 1.4, by - r * 0.9, cx + r * 0.7, by);
  o.closeSubpath();
  return o;
}

}  // namespace

Shape DomedPalace(const QPointF& base, double w) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Rect(QRectF(x - 0.5 * w, y - 0.04 * w, w, 0.04 * w));
  s.Rect(QRectF(x - 0.3 * w, y - 0.3 * w, 0.6 * w, 0.3 * w));
  s.Rect(QRectF(x - 0.1 * w, y - 0.36 * w, 0.2 * w, 0.08 * w));
  // The main dome sits on the drum top at y − 0.35·w, so its tip reaches 0.75·w above base. The
  // finial Limb starts just below that tip.
  s.Add(Onion(x, y - 0.35 * w, 0.17 * w));
  s.Limb(QPointF(x, y - 0.7 * w), QPointF(x, y - 0.78 * w), 0.012 * w);
  // Each side gets a small onion on the hall roof and a slim minaret at ±0.45·w topped by its own
  // onion.
  for (double side : {-1.0, 1.0}) {
    s.Add(Onion(x + side * 0.2 * w, y - 0.3 * w, 0.06 * w));
    s.Rect(QRectF(x + side * 0.45 * w - 0.02 * w, y - 0.62 * w, 0.04 * w, 0.62 * w));
    s.Add(Onion(x + side * 0.45 * w, y - 0.62 * w, 0.035 * w));
  }
  return s;
}

// Built standing on the origin, then rotated 5 degrees about its base and moved to base. Screen y
// points down, so positive angles turn clockwise and the top leans right.
Shape LeaningTower(const QPointF& base, double h) {
  Shape s;
  const double r = 0.13 * h;
  s.Rect(QRectF(-r, -0.9 * h, 2 * r, 0.9 * h));
  // Six gallery bands, each 0.03·h thick and 12% wider than the shaft, centred every 0.9·h/6.5 up
  // the shaft.
  for (int i = 1; i <= 6; ++i) s.Rect(QRectF(-r * 1.12, -0.9 * h * i / 6.5 - 0.015 * h, 2.24 * r, 0.03 * h));
  s.Rect(QRectF(-r * 0.7, -h, 1.4 * r, 0.1 * h));
  QTransform t;
  t.translate(base.x(), base.y());
  t.rotate(5);
  return s.Mapped(t);
}

Shape OperaHouse(const QPointF& base, double w) {
  Shape s;
  const double x = base.x(), y = base.y();
  s.Rect(QRectF(x - 0.5 * w, y - 0.08 * w, w, 0.08 * w));
  struct Sail { double at, width, height; };
  // Four shells placed from left to right. at is each shell's left edge and width and height are
  // fractions of w.
  for (const Sail& sail : {Sail{-0.42, 0.3, 0.3}, Sail{-0.2, 0.34, 0.38}, Sail{0.05, 0.3, 0.32}, Sail{0.22, 0.26, 0.24}}) {
    const double x0 = x + sail.at * w, sw = sail.width * w, sh = sail.height * w;
    QPainterPath p;
    p.moveTo(x0, y - 0.08 * w);
    // The first curve rises steeply to the peak 75% across. The second drops back with a control
    // point low down (0.4·sh), so each shell is pointed and leans to the right.
    p.quadTo(x0 + sw * 0.2, y - 0.08 * w - sh * 0.9, x0 + sw * 0.75, y - 0.08 * w - sh);
    p.quadTo(x0 + sw * 0.7, y - 0.08 * w - sh * 0.4, x0 + sw, y - 0.08 * w);
    p.closeSubpath();
    s.Add(p);
  }
  return s;
}

Shape OnionDomes(const QPointF& base, double w) {
  Shape s;
  const double x = base.x(), y = base.y();
  struct Dome { double at, towerHeight, radius; };
  // A tall centre tower with shorter towers on each side. Each tower is 1.5 times its dome radius
  // wide, so the onion's 1.4·r base fits inside the top of the tower.
  for (const Dome& d : {Dome{-0.32, 0.45, 0.1}, Dome{0.0, 0.7, 0.13}, Dome{0.32, 0.5, 0.1}}) {
    const double cx = x + d.at * w;
    s.Rect(QRectF(cx - d.radius * w * 0.75, y - d.towerHeight * w, d.radius * w * 1.5, d.towerHeight * w));
    s.Add(Onion(cx, y - d.towerHeight * w, d.radius * w));
    // The finial spans 2.1·r to 2.7·r above the tower top. The onion tip is at 2.2·r, so the
    // finial starts inside the dome and stays joined to it.
    s.Limb(QPointF(cx, y - d.towerHeight * w - d.radius * w * 2.1), QPointF(cx, y - d.towerHeight * w - d.radius * w * 2.7),
           0.012 * w);
  }
  // A low hall 0.25·w tall is added last and stretches across the lower part of all three towers.
  s.Rect(QRectF(x - 0.45 * w, y - 0.25 * w, 0.9 * w, 0.25 * w));
  return s;
}

}  // namespace tavro::media
