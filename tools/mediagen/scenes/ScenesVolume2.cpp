// The six scenes of the second volume: Wild West, Myths, Modern Times, Sports,
// Working People, Places. As in the first volume, the tall motifs stand at the
// edges, beside the well of the level backgrounds.

#include <cmath>
#include <utility>

#include "tools/mediagen/scenes/Scene.h"

namespace tavro::media {

namespace {

// A flat-topped rock with a lit face and a shaded flank.
void Mesa(Scene& s, double x0, double x1, double top, double base, double distance) {
  auto& r = s.rng;
  // The slope sets how far the shoulders step in from each side. It is capped at 20% of the rock's
  // height and 12% of its width. For example, top 100, base 200, x0 0 and x1 300 give min(20, 36)
  // = 20.
  const double slope = std::min((base - top) * 0.2, (x1 - x0) * 0.12);
  QPainterPath rock;
  rock.moveTo(x0, base);
  // The outline rises to a shoulder at 45% of the height. It then reaches the two top corners and
  // the middle point, each moved up or down by up to 3 units at random, and comes down the other
  // side to a shoulder at 50%.
  rock.lineTo(x0 + slope * 0.5, top + (base - top) * 0.45);
  rock.lineTo(x0 + slope, top + r.Range(0, 3) * s.u);
  rock.lineTo((x0 + x1) / 2, top - r.Range(0, 3) * s.u);
  rock.lineTo(x1 - slope, top + r.Range(0, 3) * s.u);
  rock.lineTo(x1 - slope * 0.5, top + (base - top) * 0.5);
  rock.lineTo(x1, base);
  rock.closeSubpath();
  const QColor stone(196, 104, 62);
  s.FillFlat(rock, s.LitFace(stone, distance));
  QPainterPath flank;
  // A negative sunSide puts the light on the left, so the shaded flank goes on the right edge, and
  // the other way round. The flank reaches one unit past the rock at its base so the clip leaves
  // no unshaded sliver.
  const bool lightLeft = s.mood.sunSide() < 0;
  const double edge = lightLeft ? x1 - slope * 1.6 : x0 + slope * 1.6;
  flank.moveTo(edge, top);
  flank.lineTo(lightLeft ? x1 : x0, top);
  flank.lineTo(lightLeft ? x1 + 1 : x0 - 1, base);
  flank.lineTo(edge + (lightLeft ? -slope * 0.3 : slope * 0.3), base);
  flank.closeSubpath();
  // The clip keeps the flank and the stripes inside the rock outline. The restore undoes both the
  // clip and the stripe brush.
  s.p.save();
  s.p.setClipPath(rock);
  s.FillFlat(flank, s.ShadowFace(stone, distance));
  // Layers in the rock.
  s.p.setBrush(WithAlpha(s.Lit(Shade(stone, 0.75), distance), 120));
  // The stripes start a quarter of the way down and step by 22% of the height. A height of 100
  // gives stripes at 25, 47, 69 and 91 below the top.
  for (double y = top + (base - top) * 0.25; y < base; y += (base - top) * 0.22) {
    // The stripe thickness never goes below 0.8, so the layers stay visible on small renders.
    s.p.drawRect(QRectF(x0, y, x1 - x0, std::max(0.8, s.S(1.5))));
  }
  s.p.restore();
}

void Flames(Scene& s, const QPointF& base, double height) {
  // Three nested teardrops are drawn, each 30% smaller than the last (scale 1, 0.7, 0.4). They go
  // orange first, then yellow, then pale yellow, so the hotter inner colours sit on top.
  for (int i = 0; i < 3; ++i) {
    const double scale = 1.0 - i * 0.3;
    QPainterPath f;
    const double w = height * 0.5 * scale, h = height * scale;
    f.moveTo(base.x() - w / 2, base.y());
    // The two cubic curves meet at the tip, one height above the base. Their control points
    // differ, so the left and right sides bulge unevenly.
    f.cubicTo(base.x() - w / 2, base.y() - h * 0.5, base.x() - w * 0.1, base.y() - h * 0.6, base.x(), base.y() - h);
    f.cubicTo(base.x() + w * 0.2, base.y() - h * 0.55, base.x() + w / 2, base.y() - h * 0.5, base.x() + w / 2, base.y());
    f.closeSubpath();
    const QColor colours[] = {QColor(255, 90, 0), QColor(255, 180, 30), QColor(255, 250, 190)};
    s.FillFlat(f, colours[i]);
  }
  // The glow is centred 40% of the height above the base, with a radius of 1.6 times the height. A
  // negative height therefore puts the glow below the base.
  Glow(s.p, base - QPointF(0, height * 0.4), height * 1.6, QColor(255, 160, 60, 130));
}

void Smoke(Scene& s, const QPointF& at, double size, int puffs) {
  auto& r = s.rng;
  for (int i = 0; i < puffs; ++i) {
    // Puffs scatter up to one size to either side. Vertically they go from 0.6 size above to 0.3
    // size below the point, so most of the smoke rises.
    const QPointF c = at + QPointF(r.Range(-1, 1) * size, r.Range(-0.6, 0.3) * size);
    const double rr = size * r.Range(0.35, 0.7);
    // The gradient centre is shifted up and to the left of the puff, so each puff looks lit from
    // the upper left.
    QRadialGradient g(c - QPointF(rr * 0.3, rr * 0.3), rr * 1.2);
    g.setColorAt(0, s.Lit(QColor(250, 250, 250)));
    g.setColorAt(1, s.Lit(QColor(170, 170, 180)));
    s.p.setBrush(g);
    s.p.drawEllipse(c, rr, rr);
  }
}

}  // namespace

void PaintWildWest(Scene& s) {
  // hz is the horizon as a fraction of the height. The same value goes to Sky, to GroundBand and,
  // through Y, to the mesa bases.
  const double hz = 0.64;
  s.Sky(hz);
  auto& r = s.rng;
  // Each mesa base sits one unit below the horizon, so no gap of sky shows between rock and
  // ground. The last mesa starts left of the canvas so it runs off the edge.
  Mesa(s, s.X(0.22), s.X(0.48), s.Y(hz - 0.2), s.Y(hz) + 1, 0.6);
  Mesa(s, s.X(0.56), s.X(0.7), s.Y(hz - 0.28), s.Y(hz) + 1, 0.65);
  Mesa(s, s.X(0.66), s.X(1.02), s.Y(hz - 0.14), s.Y(hz) + 1, 0.55);
  Mesa(s, -s.X(0.04), s.X(0.2), s.Y(hz - 0.1), s.Y(hz) + 1, 0.6);
  s.GroundBand(hz, QColor(222, 170, 108), QColor(196, 136, 76));
  // Eight small distant saguaros are scattered at random positions 4 to 16 units below the
  // horizon. They are drawn after the ground band so they stand on it.
  for (int i = 0; i < 8; ++i) {
    s.Fill(Saguaro(QPointF(s.X(r.Range(0.05, 0.95)), s.Y(hz) + s.S(r.Range(4, 16))), s.S(r.Range(12, 22))),
           s.Ground(QColor(70, 110, 60)), 0.4, 0);
  }
  s.Fill(HorseAndRider(QPointF(s.X(0.52), s.Y(0.84)), s.S(70)), QColor(80, 50, 34), 0.1, 0.05);
  s.Fill(WagonWheel(QPointF(s.X(0.73), s.Y(0.9)), s.S(18)), QColor(120, 80, 46), 0.05, 0.05);
  // A fence runs across the middle distance.
  Shape fence;
  // Posts stand every 0.06 of the width from 0.2 up to 0.8. Two rails 2 units thick run across
  // them at Y 0.73 and 0.755.
  for (double x = 0.2; x < 0.8; x += 0.06) fence.Rect(QRectF(s.X(x), s.Y(0.72), s.S(2.5), s.S(14)));
  fence.Rect(QRectF(s.X(0.2), s.Y(0.73), s.X(0.6), s.S(2)));
  fence.Rect(QRectF(s.X(0.2), s.Y(0.755), s.X(0.6), s.S(2)));
  s.Fill(fence, QColor(110, 76, 46), 0.2, 0);
  // The tall motifs, a large saguaro at the left and the windmill at the right, sit at the edges
  // and are drawn after the middle distance so they overlap it.
  s.Fill(Saguaro(QPointF(s.X(0.09), s.Y(0.97)), s.S(180)), s.Ground(QColor(60, 120, 60)), 0, 0.12);
  s.Fill(Saguaro(QPointF(s.X(0.23), s.Y(0.95)), s.S(70)), s.Ground(QColor(66, 124, 62)), 0.05, 0.12);
  s.Fill(Windmill(QPointF(s.X(0.88), s.Y(0.97)), s.S(200)), QColor(100, 92, 88), 0, 0.05);
  s.Fill(Shape().Rect(QRectF(s.X(0.78), s.Y(0.93), s.S(40), s.S(12))), QColor(120, 84, 50), 0, 0.1);
  // Three coils of rope are each drawn as six outline-only ellipses. Their radii cycle through 5,
  // 6, 7 across and 4, 5 down. The pen is cleared after each coil so later fills get no outline.
  for (int i = 0; i < 3; ++i) {
    const QPointF c(s.X(r.Range(0.3, 0.7)), s.Y(r.Range(0.9, 0.96)));
    s.p.setPen(QPen(s.Lit(QColor(150, 110, 60)), std::max(0.6, s.S(1))));
    s.p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 6; ++k) s.p.drawEllipse(c, s.S(5 + k % 3), s.S(4 + k % 2));
    s.p.setPen(Qt::NoPen);
  }
  // The foreground hills run to one unit past the bottom edge and are drawn last, so they overlap
  // the lower edge of everything above.
  s.Fill(Hills(0, s.w, s.Y(0.95), s.h + 1, s.S(4), 1.2, 0.4), s.Ground(QColor(200, 140, 80)), 0.0, 0.05);
}

void PaintMyths(Scene& s) {
  const double hz = 0.66;
  s.Sky(hz);
  auto& r = s.rng;
  // The mountain range spans X 0.25 to 0.8 from the horizon down to the bottom, with peaks up to
  // 150 scaled units. The same path is passed to SnowCaps so the snow follows its outline.
  const QPainterPath olympus = Mountains(r, s.X(0.25), s.X(0.8), s.Y(hz), s.h, s.S(150), 2, 0.12);
  s.Fill(olympus, QColor(120, 116, 150), 0.7, 0.05);
  s.FillFlat(SnowCaps(r, olympus, s.Y(hz) - s.S(100), s.S(8)), s.Lit(QColor(250, 250, 255), 0.5));
  // A ring of cloud around the mountain of the gods.
  s.p.setPen(Qt::NoPen);
  // Twelve flattened cloud ellipses are spaced 0.042 of the width apart from 0.28, so the last
  // sits at 0.742. Each fades through its radial gradient from alpha 210 to fully clear at the
  // rim.
  for (int i = 0; i < 12; ++i) {
    const double rr = s.S(r.Range(10, 18));
    const QPointF c(s.X(0.28 + i * 0.042), s.Y(hz - 0.2) + s.S(r.Range(-5, 5)));
    QRadialGradient g(c, rr * 1.7);
    const QColor cloud = s.Lit(QColor(250, 250, 255), 0.3);
    g.setColorAt(0, WithAlpha(cloud, 210));
    g.setColorAt(0.6, WithAlpha(cloud, 120));
    g.setColorAt(1, WithAlpha(cloud, 0));
    s.p.setBrush(g);
    s.p.drawEllipse(c, rr * 1.7, rr * 0.75);
  }
  s.Water(hz, 0.82, QColor(30, 80, 130));
  // The cliff and its temple.
  QPainterPath cliff;
  // The cliff starts one unit left of the canvas and has a flat top at Y 0.56. It steps down in
  // three ledges to meet the bottom at X 0.4.
  cliff.moveTo(-1, s.h);
  cliff.lineTo(-1, s.Y(0.56));
  cliff.lineTo(s.X(0.22), s.Y(0.56));
  cliff.lineTo(s.X(0.26), s.Y(0.66));
  cliff.lineTo(s.X(0.3), s.Y(0.8));
  cliff.lineTo(s.X(0.36), s.Y(0.86));
  cliff.lineTo(s.X(0.4), s.h);
  cliff.closeSubpath();
  s.Fill(cliff, QColor(150, 130, 110), 0.05, 0.12);
  // The temple base is set at 0.565, just below the cliff top at 0.56, so it reads as standing on
  // the rock rather than floating.
  s.Fill(Temple(QPointF(s.X(0.11), s.Y(0.565)), s.S(92), s.S(70)), QColor(240, 232, 214), 0.02, 0.1);
  s.Fill(Hills(s.X(0.35), s.X(1.05), s.Y(0.9), s.h + 1, s.S(6), 1.0, 1.2), QColor(120, 110, 96), 0.05, 0.05);
  // The dragon, and the brazier of the gods.
  s.Fill(Dragon(QPointF(s.X(s.Narrow() ? 0.88 : 0.8), s.Y(0.36)), s.S(s.Narrow() ? 110 : 150)), QColor(60, 140, 70), 0.05, 0.15);
  const double bx = s.X(0.9);
  Shape brazier;
  // The brazier is built from a column starting at Y 0.62, a cap just above it and a foot near the
  // bottom. The bowl has a flat rim at Y 0.56 and two quadratic curves meeting at Y 0.6 below the
  // centre.
  brazier.Rect(QRectF(bx - s.S(9), s.Y(0.62), s.S(18), s.Y(0.36)));
  brazier.Rect(QRectF(bx - s.S(13), s.Y(0.6), s.S(26), s.S(7)));
  brazier.Rect(QRectF(bx - s.S(14), s.Y(0.97), s.S(28), s.S(8)));
  QPainterPath bowl;
  bowl.moveTo(bx - s.S(22), s.Y(0.56));
  bowl.lineTo(bx + s.S(22), s.Y(0.56));
  bowl.quadTo(bx + s.S(18), s.Y(0.6), bx, s.Y(0.6));
  bowl.quadTo(bx - s.S(18), s.Y(0.6), bx - s.S(22), s.Y(0.56));
  brazier.Add(bowl);
  s.Fill(brazier, QColor(200, 170, 100), 0, 0.15);
  // The flames rise from the bowl rim, so their base must match the 0.56 used for the bowl.
  Flames(s, QPointF(bx, s.Y(0.56)), s.S(34));
}

void PaintModernTimes(Scene& s) {
  const double hz = 0.74;
  s.Sky(hz);
  auto& r = s.rng;
  // A jet and its trail.
  const QPointF jet(s.X(0.62), s.Y(0.12));
  // The contrail runs back from the jet by 0.4 of the width and drops 18 units. It is
  // semi-transparent white with round caps.
  s.p.setPen(QPen(WithAlpha(s.Lit(QColor(255, 255, 255)), 170), s.S(2.2), Qt::SolidLine, Qt::RoundCap));
  s.p.drawLine(jet, jet - QPointF(s.X(0.4), -s.S(18)));
  s.p.setPen(Qt::NoPen);
  Shape plane;
  // The fuselage is a limb 18 units long. A swept wing below and a small fin behind the tail are
  // added as polygons.
  plane.Limb(jet - QPointF(s.S(9), -s.S(0.4)), jet + QPointF(s.S(9), 0), s.S(3));
  plane.Poly({jet + QPointF(-s.S(1), 0), jet + QPointF(-s.S(5), s.S(7)), jet + QPointF(s.S(1), 0)});
  plane.Poly({jet + QPointF(-s.S(7), 0), jet + QPointF(-s.S(10), -s.S(4)), jet + QPointF(-s.S(5), 0)});
  s.Fill(plane, QColor(200, 200, 210), 0.2, 0);
  // Glass towers, far and middle.
  for (double x = 0.0; x < 1.0; x += r.Range(0.05, 0.08)) {
    const double bw = s.S(r.Range(14, 24)), bh = s.S(r.Range(50, 130));
    QPainterPath tower;
    tower.addRoundedRect(QRectF(s.X(x), s.Y(hz) - bh, bw, bh + s.S(6)), bw * 0.3, bw * 0.3);
    s.Fill(tower, QColor(120, 150, 190), 0.7, 0.2);
  }
  // The middle buildings also end 6 units below the horizon, matching the far towers.
  for (double x = 0.15; x < 0.85; x += r.Range(0.08, 0.12)) {
    const double bw = s.S(r.Range(22, 30)), bh = s.S(r.Range(60, 120));
    s.Building(QRectF(s.X(x), s.Y(hz) + s.S(6) - bh, bw, bh), s.S(4), QColor(150, 180, 210), 0.4, 0.45, s.S(2));
  }
  // The elevated road.
  s.Fill(Shape().Rect(QRectF(0, s.Y(0.79), s.w, s.S(7))), QColor(170, 170, 180), 0.15, 0.1);
  // Road pillars stand every 0.12 of the width from 0.05. The ground band drawn next at 0.85
  // covers their lower ends.
  for (double x = 0.05; x < 1.0; x += 0.12) s.Fill(Shape().Rect(QRectF(s.X(x), s.Y(0.79), s.S(5), s.Y(0.2))), QColor(150, 150, 160), 0.15, 0);
  s.GroundBand(0.85, QColor(90, 100, 110), QColor(60, 66, 76));
  // The launch: smoke, flame and the rocket.
  const QPointF pad(s.X(0.11), s.Y(0.6));
  Shape gantry;
  // The two gantry legs stand 14 units apart. The loop adds diagonal braces every 0.06 of the
  // height, each reaching down to the next level.
  gantry.Rect(QRectF(s.X(0.015), s.Y(0.22), s.S(5), s.Y(0.7)));
  gantry.Rect(QRectF(s.X(0.015) + s.S(14), s.Y(0.22), s.S(5), s.Y(0.7)));
  for (double y = 0.24; y < 0.9; y += 0.06) {
    gantry.Limb(QPointF(s.X(0.015), s.Y(y)), QPointF(s.X(0.015) + s.S(18), s.Y(y + 0.05)), s.S(1.6));
  }
  s.Fill(gantry, QColor(200, 60, 40), 0.05, 0.05);
  // A negative height turns the flames upside down, so they hang below the pad as exhaust and
  // their glow sits below it too. For example, -46 puts the tip 46 units below the base.
  Flames(s, pad + QPointF(0, s.S(2)), -s.S(46));
  // Fourteen smoke puffs pile up at ground level under the pad, not at the pad itself.
  Smoke(s, QPointF(pad.x(), s.Y(0.9)), s.S(34), 14);
  const Shape rocket = Rocket(pad, s.S(150));
  // The rocket's first four parts are coloured one by one. Part 3 is filled flat with a warm light
  // when lamps are on and a lit blue otherwise.
  s.Fill(rocket.parts[0], QColor(245, 245, 250), 0, 0.15);
  s.Fill(rocket.parts[1], QColor(220, 40, 40), 0, 0.15);
  s.Fill(rocket.parts[2], QColor(220, 40, 40), 0, 0.15);
  s.FillFlat(rocket.parts[3], s.mood.lamps ? QColor(255, 240, 160) : s.Lit(QColor(80, 160, 230)));
  // The tallest tower, with its dish.
  const QRectF tall(s.X(0.82), s.Y(0.08), s.X(0.16), s.Y(0.92));
  s.Building(tall, s.S(10), QColor(110, 160, 210), 0.02, 0.6, s.S(2.6));
  // The glints are clipped to the tower's rectangle. Each is a thin band 6 units wide that slants
  // 40 units to the left from top to bottom, with bands 16 units apart. Their peak alpha drops
  // from 70 to 20 when lamps are on.
  s.p.save();
  s.p.setClipRect(tall);
  for (int i = 0; i < 4; ++i) {
    QLinearGradient g(tall.left(), 0, tall.right(), 0);
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor(255, 255, 255, s.mood.lamps ? 20 : 70));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    s.p.setBrush(g);
    s.p.drawPolygon(QPolygonF{{tall.left() + s.S(i * 16), tall.top()}, {tall.left() + s.S(i * 16 + 6), tall.top()},
                              {tall.left() + s.S(i * 16 - 40), tall.bottom()}, {tall.left() + s.S(i * 16 - 46), tall.bottom()}});
  }
  s.p.restore();
  // The antenna mast runs from the very top of the canvas down to the tower top at Y 0.08.
  s.Fill(Shape().Rect(QRectF(tall.center().x() - s.S(1.5), s.Y(0.0), s.S(3), s.Y(0.08))), QColor(180, 180, 190), 0);
  // The red warning light on the mast top appears only when lamps are on.
  if (s.mood.lamps) s.Lamp(QPointF(tall.center().x(), s.Y(0.005)), s.S(1.8), QColor(255, 60, 60));
  const QPointF dish(s.X(0.76), s.Y(0.6));
  Shape d;
  // The dish stands on a 30-unit post. Its bowl is one quadratic curve closed by a straight chord,
  // and a thin arm reaches up-left from the bowl to hold the feed.
  d.Limb(dish, dish + QPointF(0, s.S(30)), s.S(3));
  QPainterPath bowl;
  bowl.moveTo(dish + QPointF(-s.S(20), -s.S(14)));
  bowl.quadTo(dish + QPointF(-s.S(6), s.S(10)), dish + QPointF(s.S(20), s.S(4)));
  bowl.closeSubpath();
  d.Add(bowl);
  d.Limb(dish + QPointF(-s.S(2), -s.S(2)), dish + QPointF(-s.S(8), -s.S(14)), s.S(1.5));
  s.Fill(d, QColor(235, 235, 240), 0.05, 0.1);
}

void PaintSports(Scene& s) {
  const double hz = 0.62;
  s.Sky(hz);
  auto& r = s.rng;
  // The stadium bowl with its crowd and pennants.
  QPainterPath bowl;
  // The stadium bowl rises from just below the horizon to a rim at Y 0.42. The rim arches up
  // toward Y 0.34 in the middle.
  bowl.moveTo(s.X(0.08), s.Y(hz + 0.06));
  bowl.lineTo(s.X(0.12), s.Y(0.42));
  bowl.quadTo(s.X(0.5), s.Y(0.34), s.X(0.88), s.Y(0.42));
  bowl.lineTo(s.X(0.92), s.Y(hz + 0.06));
  bowl.closeSubpath();
  s.Fill(bowl, QColor(170, 176, 190), 0.3, 0.1);
  s.p.save();
  // The crowd and the tier lines are clipped to the bowl, so the grid loops can overrun its curved
  // edges.
  s.p.setClipPath(bowl);
  const QColor crowd[] = {QColor(230, 60, 60), QColor(250, 250, 250), QColor(60, 90, 220), QColor(250, 210, 60)};
  // The crowd is a grid of cells every 3 units. Each cell gets a dot with 55% probability, in one
  // of the four crowd colours. The number of random draws therefore grows with the render size.
  for (double y = s.Y(0.45); y < s.Y(hz + 0.05); y += s.S(3)) {
    for (double x = s.X(0.1); x < s.X(0.9); x += s.S(3)) {
      if (r.Uniform() < 0.55) {
        s.p.setBrush(s.Lit(crowd[r.Int(0, 3)], 0.35));
        s.p.drawEllipse(QPointF(x + r.Range(0, 1), y), s.S(1), s.S(1));
      }
    }
  }
  s.p.setBrush(s.Lit(QColor(120, 124, 140), 0.3));
  for (double y = 0.5; y < hz; y += 0.06) s.p.drawRect(QRectF(0, s.Y(y), s.w, s.S(1.5)));
  s.p.restore();
  // The pennant poles follow the rim's arch with a sine. At x 0.5 the pole rises a full 24 units;
  // at x 0.14 it rises about 3.7. The colour index x*11 mod 4 gives 1, white, at x 0.14 and 2,
  // blue, at x 0.23.
  for (double x = 0.14; x < 0.9; x += 0.09) {
    const double top = s.Y(0.42) - s.S(2) - std::sin((x - 0.1) / 0.8 * M_PI) * s.S(24);
    s.Fill(Shape().Rect(QRectF(s.X(x), top - s.S(12), s.S(1.2), s.S(12))), QColor(80, 80, 80), 0.3, 0);
    s.FillFlat(Shape().Poly({{s.X(x), top - s.S(12)}, {s.X(x) + s.S(8), top - s.S(9)}, {s.X(x), top - s.S(6)}}).parts[0],
               s.Lit(crowd[static_cast<int>(x * 11) % 4], 0.3));
  }
  // The pitch, striped by the mower, with its lines and a goal.
  const double pitch = s.Y(hz + 0.05);
  for (int i = 0; i < 8; ++i) {
    // The pitch is cut into eight mowing stripes whose edges follow a 1.3 power, so they widen
    // toward the viewer. The first band takes about 6.7% of the depth and the last about 15.9%.
    const double y0 = pitch + (s.h - pitch) * std::pow(i / 8.0, 1.3);
    const double y1 = pitch + (s.h - pitch) * std::pow((i + 1) / 8.0, 1.3);
    s.p.setBrush(s.Lit(s.Ground(i % 2 ? QColor(60, 150, 60) : QColor(76, 170, 70)), 0.2));
    // Each stripe is one unit taller than its span so no background shows through the seams.
    s.p.drawRect(QRectF(0, y0, s.w, y1 - y0 + 1));
  }
  s.p.setPen(QPen(s.Lit(s.Ground(QColor(250, 250, 250)), 0.2), s.S(1.6)));
  s.p.setBrush(Qt::NoBrush);
  s.p.drawLine(QPointF(0, pitch + s.S(6)), QPointF(s.w, pitch + s.S(6)));
  // The centre ellipse and the half-way line start 6 units below the pitch edge, under the line
  // drawn across it.
  s.p.drawEllipse(QPointF(s.X(0.5), s.Y(0.86)), s.X(0.2), s.S(18));
  s.p.drawLine(QPointF(s.X(0.5), pitch + s.S(6)), QPointF(s.X(0.5), s.h));
  s.p.setPen(QPen(s.Lit(QColor(255, 255, 255), 0.2), s.S(2.2)));
  const QRectF goal(s.X(0.4), s.Y(hz + 0.02), s.X(0.2), s.S(20));
  // The goal gets its posts and crossbar but no line along the bottom. The net is faint slanted
  // strands every 3 units.
  s.p.drawLine(goal.bottomLeft(), goal.topLeft());
  s.p.drawLine(goal.topLeft(), goal.topRight());
  s.p.drawLine(goal.topRight(), goal.bottomRight());
  s.p.setPen(QPen(WithAlpha(s.Lit(QColor(255, 255, 255), 0.2), 90), s.S(0.6)));
  for (double x = goal.left(); x < goal.right(); x += s.S(3)) s.p.drawLine(QPointF(x, goal.top()), QPointF(x + s.S(2), goal.bottom()));
  s.p.setPen(Qt::NoPen);
  // Floodlights on both sides.
  for (double x : {0.06, 0.94}) {
    const double lx = s.X(x);
    Shape mast;
    mast.Poly({{lx - s.S(4), s.Y(0.96)}, {lx - s.S(1.5), s.Y(0.16)}, {lx + s.S(1.5), s.Y(0.16)}, {lx + s.S(4), s.Y(0.96)}});
    mast.Rect(QRectF(lx - s.S(16), s.Y(0.08), s.S(32), s.S(24)));
    s.Fill(mast, QColor(120, 124, 130), 0, 0.1);
    // The floodlights are on when lamps are lit, in any weather other than clear, or when the sky
    // has no body.
    const bool on = s.mood.lamps || s.mood.weather != Weather::Clear || s.mood.body == Body::None;
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 4; ++col) {
        // Each mast head holds a 3 by 4 grid of lamps spaced 7.3 units across and 7 units down. A
        // glow is added only when they are on.
        const QPointF lamp(lx - s.S(11) + col * s.S(7.3), s.Y(0.08) + s.S(5) + row * s.S(7));
        s.p.setBrush(on ? QColor(255, 255, 235) : s.Lit(QColor(220, 225, 230)));
        s.p.drawEllipse(lamp, s.S(2.6), s.S(2.6));
      }
    }
    if (on) Glow(s.p, QPointF(lx, s.Y(0.08) + s.S(12)), s.S(60), QColor(255, 255, 220, 170));
  }
  // A football, a basketball and the cup.
  const QPointF ball(s.X(0.13), s.Y(0.9));
  const double br = s.S(18);
  s.p.setBrush(s.Lit(QColor(250, 250, 250)));
  s.p.setPen(QPen(s.Lit(QColor(40, 40, 40)), s.S(1)));
  s.p.drawEllipse(ball, br, br);
  s.p.setPen(Qt::NoPen);
  s.p.setBrush(s.Lit(QColor(30, 30, 34)));
  // The lambda draws a regular pentagon whose first vertex points along the angle turn. The radius
  // is size.
  auto pentagon = [&](QPointF c, double size, double turn) {
    QPolygonF poly;
    for (int i = 0; i < 5; ++i) {
      const double a = turn + i * 2 * M_PI / 5;
      poly << c + QPointF(std::cos(a), std::sin(a)) * size;
    }
    s.p.drawPolygon(poly);
  };
  // The centre patch points straight up. The five outer patches are turned 36 degrees from its
  // vertices and placed at 0.82 of the ball radius. Each points outward along its own angle.
  pentagon(ball, br * 0.3, -M_PI / 2);
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + M_PI / 5 + i * 2 * M_PI / 5;
    pentagon(ball + QPointF(std::cos(a), std::sin(a)) * br * 0.82, br * 0.22, a);
  }
  s.p.setBrush(QColor(255, 255, 255, 90));
  s.p.drawEllipse(ball + QPointF(-br * 0.35, -br * 0.4), br * 0.3, br * 0.2);
  const QPointF bb(s.X(0.77), s.Y(0.93));
  const double bbr = s.S(15);
  // The gradient centre sits up and to the left, matching the football's highlight side.
  QRadialGradient orange(bb - QPointF(bbr * 0.4, bbr * 0.4), bbr * 1.4);
  orange.setColorAt(0, s.Lit(QColor(255, 170, 80)));
  orange.setColorAt(1, s.Lit(QColor(200, 80, 20)));
  s.p.setBrush(orange);
  s.p.drawEllipse(bb, bbr, bbr);
  s.p.setPen(QPen(s.Lit(QColor(40, 20, 10)), s.S(1)));
  s.p.setBrush(Qt::NoBrush);
  s.p.drawLine(bb - QPointF(bbr, 0), bb + QPointF(bbr, 0));
  s.p.drawLine(bb - QPointF(0, bbr), bb + QPointF(0, bbr));
  // Qt arc angles are in sixteenths of a degree. The first arc spans -60 to 60 degrees, so it bows
  // right on the left side. The second spans 120 to 240 degrees and bows left on the right side.
  s.p.drawArc(QRectF(bb.x() - bbr * 1.6, bb.y() - bbr, bbr * 1.2, bbr * 2), -60 * 16, 120 * 16);
  s.p.drawArc(QRectF(bb.x() + bbr * 0.4, bb.y() - bbr, bbr * 1.2, bbr * 2), 120 * 16, 120 * 16);
  s.p.setPen(Qt::NoPen);
  const Shape cup = Trophy(QPointF(s.X(0.91), s.Y(0.97)), s.S(70));
  // Each trophy part gets its own gold gradient across its own bounding box. The bright band
  // therefore repeats on every part instead of running once across the whole cup.
  for (const QPainterPath& part : cup.parts) {
    const QRectF b = part.boundingRect();
    QLinearGradient gold(b.left(), 0, b.right(), 0);
    gold.setColorAt(0, s.Lit(QColor(170, 120, 20)));
    gold.setColorAt(0.35, s.Lit(QColor(255, 240, 150)));
    gold.setColorAt(0.6, s.Lit(QColor(230, 180, 50)));
    gold.setColorAt(1, s.Lit(QColor(150, 100, 10)));
    s.p.setBrush(gold);
    s.p.drawPath(part);
  }
}

void PaintWorkingPeople(Scene& s) {
  const double hz = 0.7;
  s.Sky(hz);
  // The factory on the right with its chimneys.
  for (int i = 0; i < 3; ++i) {
    const double cx = s.X(0.66 + i * 0.06);
    s.Fill(Shape().Poly({{cx - s.S(5), s.Y(hz)}, {cx - s.S(3.5), s.Y(0.26 + i * 0.04)}, {cx + s.S(3.5), s.Y(0.26 + i * 0.04)},
                         {cx + s.S(5), s.Y(hz)}}),
           QColor(150, 90, 70), 0.45, 0.05);
    Smoke(s, QPointF(cx + s.S(10), s.Y(0.22 + i * 0.04)), s.S(10), 5);
  }
  Shape works;
  // The works body runs from Y 0.54 to the horizon. It carries six sawtooth roof teeth, each 0.085
  // of the width wide with its peak 30% of the way across.
  works.Rect(QRectF(s.X(0.55), s.Y(0.54), s.X(0.5), s.Y(hz - 0.53)));
  for (int i = 0; i < 6; ++i) {
    const double x = s.X(0.55) + i * s.X(0.085);
    works.Poly({{x, s.Y(0.54)}, {x + s.X(0.085) * 0.3, s.Y(0.49)}, {x + s.X(0.085), s.Y(0.54)}});
  }
  s.Fill(works, QColor(140, 120, 110), 0.45, 0.05);
  for (int i = 0; i < 8; ++i) {
    // The window colour comes from s.Window for each of the eight windows in turn.
    s.p.setBrush(s.Window(0.7));
    s.p.drawRect(QRectF(s.X(0.57) + i * s.X(0.055), s.Y(0.58), s.S(8), s.S(10)));
  }
  // The steel frame going up in the middle.
  Shape frame;
  const double fx0 = s.X(0.3), fx1 = s.X(0.62), fTop = s.Y(0.36), fBottom = s.Y(hz + 0.02);
  // The frame has five columns, six beams and one diagonal brace per bay in the bottom storey
  // only. Its base is at hz + 0.02, which the ground band then covers.
  for (int c = 0; c <= 4; ++c) frame.Rect(QRectF(fx0 + (fx1 - fx0) * c / 4 - s.S(1.5), fTop, s.S(3), fBottom - fTop));
  for (int row = 0; row <= 5; ++row) frame.Rect(QRectF(fx0 - s.S(2), fTop + (fBottom - fTop) * row / 5, fx1 - fx0 + s.S(4), s.S(2.5)));
  for (int c = 0; c < 4; ++c) {
    frame.Limb(QPointF(fx0 + (fx1 - fx0) * c / 4, fBottom - (fBottom - fTop) / 5),
               QPointF(fx0 + (fx1 - fx0) * (c + 1) / 4, fBottom), s.S(1.2));
  }
  s.Fill(frame, QColor(200, 80, 40), 0.3, 0.05);
  s.GroundBand(hz, QColor(170, 130, 90), QColor(140, 100, 64));
  // The tower crane on the left, its load hanging over the frame.
  const double mx = s.X(0.08), jibY = s.Y(0.1);
  Shape crane;
  // The crane mast is two legs braced every 11 units by a diagonal and a crossbar from the jib
  // down to Y 0.96.
  crane.Rect(QRectF(mx - s.S(7), jibY, s.S(2.5), s.Y(0.96) - jibY));
  crane.Rect(QRectF(mx + s.S(4.5), jibY, s.S(2.5), s.Y(0.96) - jibY));
  for (double y = jibY; y < s.Y(0.96); y += s.S(11)) {
    crane.Limb(QPointF(mx - s.S(6), y), QPointF(mx + s.S(6), y + s.S(11)), s.S(1.3));
    crane.Rect(QRectF(mx - s.S(7), y, s.S(14), s.S(1.3)));
  }
  // The jib and its lower chord start 10 units left of the canvas so they run off the edge. Zigzag
  // lacing every 9 units joins them.
  crane.Rect(QRectF(-s.S(10), jibY - s.S(4), s.X(0.6), s.S(4)));
  crane.Rect(QRectF(-s.S(10), jibY + s.S(3), s.X(0.6), s.S(2)));
  for (double x = 0.0; x < s.X(0.6); x += s.S(9)) crane.Limb(QPointF(x, jibY - s.S(2)), QPointF(x + s.S(9), jibY + s.S(4)), s.S(1));
  crane.Poly({{mx - s.S(7), jibY - s.S(4)}, {mx, jibY - s.S(24)}, {mx + s.S(7), jibY - s.S(4)}});
  // The tie cable runs from the apex 24 units over the jib to near its tip at X 0.55.
  crane.Limb(QPointF(mx, jibY - s.S(24)), QPointF(s.X(0.55), jibY - s.S(3)), s.S(0.8));
  crane.Rect(QRectF(mx - s.S(9), jibY + s.S(5), s.S(18), s.S(13)));
  s.Fill(crane, QColor(240, 190, 30), 0, 0.1);
  // The hook line hangs from X 0.46, which lies above the frame, down to a beam at Y 0.3. The beam
  // is the frame's colour.
  const double hookX = s.X(0.46);
  s.p.setPen(QPen(s.Lit(QColor(40, 40, 40)), std::max(0.6, s.S(0.8))));
  s.p.drawLine(QPointF(hookX, jibY + s.S(5)), QPointF(hookX, s.Y(0.3)));
  s.p.setPen(Qt::NoPen);
  s.Fill(Shape().Rect(QRectF(hookX - s.S(24), s.Y(0.3), s.S(48), s.S(4))), QColor(200, 80, 40), 0.05, 0.1);
  // Tools of the trade in front.
  s.Fill(Hills(0, s.w, s.Y(0.93), s.h + 1, s.S(4), 1.0, 0.9), s.Ground(QColor(150, 110, 70)), 0, 0.05);
  for (double x : {0.2, 0.74}) {
    const QPointF base(s.X(x), s.Y(0.96));
    // Two traffic cones are drawn, each with a white band between 9 and 15 units above its base.
    s.Fill(Shape().Poly({base + QPointF(-s.S(8), 0), base + QPointF(-s.S(2), -s.S(24)), base + QPointF(s.S(2), -s.S(24)),
                         base + QPointF(s.S(8), 0)}),
           QColor(255, 120, 20), 0, 0.1);
    s.p.setBrush(s.Lit(QColor(250, 250, 250)));
    s.p.drawPolygon(QPolygonF{base + QPointF(-s.S(5), -s.S(9)), base + QPointF(-s.S(3.5), -s.S(15)),
                              base + QPointF(s.S(3.5), -s.S(15)), base + QPointF(s.S(5), -s.S(9))});
  }
  // The wrench and the hammer share one centre, tilted 35 degrees each way, so they cross.
  s.Fill(Wrench(QPointF(s.X(0.89), s.Y(0.74)), s.S(66), 35), QColor(170, 176, 190), 0, 0.2);
  s.Fill(Hammer(QPointF(s.X(0.89), s.Y(0.74)), s.S(66), -35), QColor(140, 90, 50), 0, 0.1);
  s.Fill(HardHat(QPointF(s.X(0.9), s.Y(0.96)), s.S(50)), QColor(255, 210, 30), 0, 0.2);
  s.Fill(Gear(QPointF(s.X(0.62), s.Y(0.86)), s.S(13), 10), QColor(140, 150, 160), 0.05, 0.1);
}

void PaintPlaces(Scene& s) {
  const double hz = 0.72;
  s.Sky(hz);
  auto& r = s.rng;
  // Far landmarks along the horizon.
  s.Fill(DomedPalace(QPointF(s.X(0.36), s.Y(hz)), s.S(90)), QColor(240, 236, 230), 0.45, 0.08);
  s.Fill(OnionDomes(QPointF(s.X(0.52), s.Y(hz)), s.S(56)), QColor(200, 90, 80), 0.45, 0.08);
  s.Fill(LeaningTower(QPointF(s.X(0.61), s.Y(hz)), s.S(70)), QColor(236, 230, 214), 0.45, 0.08);
  s.Fill(OperaHouse(QPointF(s.X(0.7), s.Y(hz)), s.S(80)), QColor(246, 246, 240), 0.45, 0.08);
  // The pyramid returns two faces: the first is filled as the sunlit face and the second as the
  // shaded one.
  const auto faces = Pyramid(QPointF(s.X(0.24), s.Y(hz)), s.S(50), s.S(34));
  s.FillFlat(faces[0], s.LitFace(QColor(226, 186, 120), 0.5));
  s.FillFlat(faces[1], s.ShadowFace(QColor(226, 186, 120), 0.5));
  s.Fill(Liberty(QPointF(s.X(0.8), s.Y(hz)), s.S(80)), QColor(110, 180, 150), 0.4, 0.08);
  s.Water(hz, 0.86, QColor(50, 100, 140));
  s.GroundBand(0.86, QColor(170, 160, 150), QColor(140, 130, 120));
  s.p.setBrush(s.Lit(QColor(110, 100, 92)));
  // Railing posts stand every 0.05 of the width along the quay edge at Y 0.86, under a 2-unit top
  // rail.
  for (double x = 0.0; x < 1.0; x += 0.05) s.p.drawRect(QRectF(s.X(x), s.Y(0.86), s.S(1), s.Y(0.14)));
  s.p.drawRect(QRectF(0, s.Y(0.86), s.w, s.S(2)));
  // The iron tower on the left, the clock tower on the right.
  const Shape tower = EiffelTower(QPointF(s.X(0.1), s.Y(0.9)), s.S(270));
  s.Fill(tower, QColor(120, 90, 70), 0, 0.1);
  // Its ironwork: a lattice of light and dark struts.
  QPainterPath iron;
  // The tower's parts are merged into one path so a single clip can hold the lattice inside the
  // tower.
  for (const QPainterPath& part : tower.parts) iron = iron.united(part);
  s.p.save();
  s.p.setClipPath(iron);
  const double step = s.S(5);
  s.p.setPen(QPen(s.Lit(QColor(170, 130, 100)), std::max(0.6, s.S(0.9))));
  for (double x = -s.h; x < s.w; x += step) s.p.drawLine(QPointF(x, s.h), QPointF(x + s.h, 0));
  s.p.setPen(QPen(s.Lit(QColor(70, 50, 40)), std::max(0.6, s.S(0.9))));
  for (double x = 0; x < s.w + s.h; x += step) s.p.drawLine(QPointF(x, s.h), QPointF(x - s.h, 0));
  s.p.restore();
  s.p.setPen(Qt::NoPen);
  // Putting s.mood.lamps in the loop condition means no lamps are drawn and no random numbers are
  // used when lamps are off.
  for (int i = 0; i < 5 && s.mood.lamps; ++i) {
    s.Lamp(QPointF(s.X(0.1) + s.S(r.Range(-12, 12)), s.Y(0.9) - s.S(r.Range(40, 150))), s.S(1.2), QColor(255, 220, 140));
  }
  const Shape clock = ClockTower(QPointF(s.X(0.9), s.Y(0.93)), s.S(250));
  s.Fill(clock, QColor(200, 170, 110), 0, 0.1);
  // The face is placed 0.695 of the tower's 250-unit height above the base point given to
  // ClockTower. Both use S(250), so changing one needs the other.
  const QPointF face(s.X(0.9), s.Y(0.93) - s.S(250) * 0.695);
  s.p.setBrush(s.mood.lamps ? QColor(255, 240, 190) : s.Lit(QColor(250, 246, 230)));
  s.p.drawEllipse(face, s.S(14), s.S(14));
  // The hour hand points straight up, 10 units long. The minute hand points right and slightly
  // down.
  s.p.setPen(QPen(QColor(30, 30, 30), s.S(1.6), Qt::SolidLine, Qt::RoundCap));
  s.p.drawLine(face, face + QPointF(0, -s.S(10)));
  s.p.drawLine(face, face + QPointF(s.S(7), s.S(2)));
  s.p.setPen(Qt::NoPen);
  for (double x : {0.25, 0.75}) {
    const double lx = s.X(x);
    // Two street lamp posts at X 0.25 and 0.75 each carry a lamp at their top, Y 0.8.
    s.Fill(Shape().Rect(QRectF(lx - s.S(1.5), s.Y(0.8), s.S(3), s.Y(0.14))), QColor(40, 40, 50), 0.05, 0);
    s.Lamp(QPointF(lx, s.Y(0.8)), s.S(3.5), QColor(255, 220, 140));
  }
}

}  // namespace tavro::media
