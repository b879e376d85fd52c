// The six scenes of the first volume: Animals, City, Nature, Egypt, Ocean, History.
// Tall motifs stand at the left and right edges, where the level backgrounds
// show them beside the well; the middle holds the wide view.

#include <cmath>
#include <tuple>

#include "tools/mediagen/scenes/Scene.h"

namespace tavro::media {

namespace {

// Unites all parts into one outline, which serves as a clip path so spots stay inside the figure.
QPainterPath Outline(const Shape& shape) {
  QPainterPath all;
  for (const QPainterPath& part : shape.parts) all = all.united(part);
  return all;
}

// Positions, sizes and the last Bird argument all come from s.rng, so the flock sits in the same
// place in every mood. Distance 0.2 hazes the birds slightly and keeps them too far for a rim.
void Birds(Scene& s, int count, double x0, double x1, double y0, double y1, double size) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(s.X(s.rng.Range(x0, x1)), s.Y(s.rng.Range(y0, y1)));
    s.Fill(Bird(at, s.S(size * s.rng.Range(0.7, 1.2)), s.rng.Range(0.6, 1.2)), QColor(40, 32, 44), 0.2, 0);
  }
}

}  // namespace

// Layers are drawn back to front, and every random choice here comes from s.rng. The order of
// these calls therefore fixes the layout, and adding or removing a draw shifts everything after
// it.
void PaintAnimals(Scene& s) {
  const double hz = 0.63;
  s.Sky(hz);
  auto& r = s.rng;
  // The far range starts at 0.3 of the width and runs past the right edge, leaving the sky on the
  // left open above the giraffe.
  const QPainterPath far = Mountains(r, s.X(0.3), s.X(1.15), s.Y(hz), s.h, s.S(72), 2, 0.1);
  s.Fill(far, QColor(124, 128, 166), 0.8, 0.05);
  s.FillFlat(SnowCaps(r, far, s.Y(hz) - s.S(54), s.S(5)), s.Lit(QColor(250, 250, 255), 0.55));
  s.GroundBand(hz, QColor(216, 182, 104), QColor(196, 146, 66));
  for (int i = 0; i < 7; ++i) {
    // Seven acacias are scattered along the horizon, set 2 to 7 units below it so their bases sink
    // into the ground band.
    s.Fill(Acacia(QPointF(s.X(r.Range(0.02, 0.98)), s.Y(hz) + s.S(r.Range(2, 7))), s.S(r.Range(12, 22))),
           QColor(70, 64, 34), 0.6, 0);
  }
  for (int i = 0; i < 5; ++i) {
    // The five antelopes stand 0.045 of the width apart from 0.24, with a little jitter, each 14
    // to 19 units below the horizon.
    s.Fill(Antelope(QPointF(s.X(0.24 + i * 0.045 + r.Range(-0.01, 0.01)), s.Y(hz) + s.S(14 + r.Range(0, 5))),
                    s.S(r.Range(12, 15))),
           QColor(160, 104, 56), 0.35, 0.05);
  }
  // Each elephant is mirrored about its own x, which turns it round in place; the second one is
  // smaller and a unit lower.
  s.Fill(Elephant(QPointF(s.X(0.6), s.Y(hz) + s.S(30)), s.S(34)).Mirrored(s.X(0.6)), QColor(104, 96, 92), 0.3, 0.1);
  s.Fill(Elephant(QPointF(s.X(0.67), s.Y(hz) + s.S(31)), s.S(20)).Mirrored(s.X(0.67)), QColor(104, 96, 92), 0.3, 0.1);
  s.Fill(Hills(0, s.w, s.Y(0.9), s.h, s.S(7), 1.5, 0.3), s.Ground(QColor(176, 128, 56)), 0.0, 0.05);

  // The giraffe, spotted, on the left.
  const Shape giraffe = Giraffe(QPointF(s.X(0.07), s.Y(0.95)), s.S(128));
  // Distance 0 gives the giraffe the dark rim.
  s.Fill(giraffe, QColor(226, 164, 78), 0, 0.1);
  s.p.save();
  // The pen is still NoPen from the Fill above, so the spots have no outline.
  s.p.setClipPath(Outline(giraffe));
  s.p.setBrush(s.Lit(QColor(150, 84, 34)));
  const QRectF b = giraffe.Bounds();
  // Spots lie on a grid every 7 units over the bounds, each jittered by up to 3 units. Every spot
  // takes two draws from r, so the number of spots decides every later layout draw.
  for (double y = b.top(); y < b.bottom(); y += s.S(7)) {
    for (double x = b.left(); x < b.right(); x += s.S(7)) {
      const QPointF c(x + r.Range(0, 3) * s.u, y + r.Range(0, 3) * s.u);
      s.p.drawEllipse(c, s.S(2.6), s.S(2.2));
    }
  }
  s.p.restore();

  s.Fill(Acacia(QPointF(s.X(0.9), s.Y(0.97)), s.S(160)), QColor(72, 58, 34), 0, 0.08);
  Birds(s, 5, 0.25, 0.75, 0.14, 0.3, 11);
  // The grass tufts along the bottom edge are drawn last so they overlap the trees and animals.
  s.Fill(GrassTufts(r, 0, s.w, s.h + 1, s.S(16), 34), s.Ground(QColor(160, 116, 40)), 0, 0.1);
}

void PaintCity(Scene& s) {
  const double hz = 0.78;
  s.Sky(hz);
  auto& r = s.rng;
  // Far towers in the haze, then the middle rank with windows.
  for (double x = -0.02; x < 1.0; x += r.Range(0.04, 0.07)) {
    const double bw = s.S(r.Range(14, 26));
    const double bh = s.S(r.Range(40, 110));
    s.Building(QRectF(s.X(x), s.Y(hz) - bh, bw, bh + s.S(4)), 0, QColor(110, 120, 150), 0.8, 0.3, 0);
  }
  // The middle rank is wider, stands 6 units below the horizon, and has shaded sides and windows
  // with a 0.35 chance of being lit.
  for (double x = -0.03; x < 1.0; x += r.Range(0.07, 0.11)) {
    const double bw = s.S(r.Range(22, 34));
    const double bh = s.S(r.Range(50, 130));
    s.Building(QRectF(s.X(x), s.Y(hz) + s.S(6) - bh, bw, bh), s.S(5), QColor(140, 130, 150), 0.45, 0.35, s.S(2.2));
  }
  // The two tall towers that frame the view, one with a spire.
  s.Building(QRectF(s.X(0.0), s.Y(0.12), s.X(0.16), s.Y(hz + 0.1) - s.Y(0.12)), s.S(10), QColor(120, 150, 190), 0.05,
             0.45, s.S(3));
  // A flat crown of the same colour sits above the left tower, at distance 0.05 so it gets the
  // rim.
  s.Fill(Shape().Rect(QRectF(s.X(0.035), s.Y(0.07), s.X(0.09), s.Y(0.05))), QColor(120, 150, 190), 0.05);
  // Like the left tower, this one reaches 0.1 of the height below the horizon, and the street
  // drawn later hides its foot.
  s.Building(QRectF(s.X(0.82), s.Y(0.18), s.X(0.15), s.Y(hz + 0.1) - s.Y(0.18)), s.S(10), QColor(170, 150, 130), 0.05,
             0.5, s.S(3));
  const double spireX = s.X(0.895);
  // The spire stacks two narrowing blocks and a triangle centred on spireX, with its tip at 0.01
  // of the height.
  s.Fill(Shape()
             .Rect(QRectF(spireX - s.S(16), s.Y(0.14), s.S(32), s.Y(0.04)))
             .Rect(QRectF(spireX - s.S(10), s.Y(0.1), s.S(20), s.Y(0.04)))
             .Poly({{spireX - s.S(7), s.Y(0.1)}, {spireX, s.Y(0.01)}, {spireX + s.S(7), s.Y(0.1)}}),
         QColor(190, 180, 160), 0.05);
  // A red light marks the tip, only when the lamps are on.
  if (s.mood.lamps) s.Lamp(QPointF(spireX, s.Y(0.015)), s.S(1.6), QColor(255, 60, 60));
  // The street with its lamps and cars.
  s.p.setBrush(s.Lit(QColor(70, 72, 80)));
  // These rects are drawn straight through the painter, with the pen still cleared by the last
  // Fill. The street is lit but not hazed, and its rect runs past the bottom edge.
  s.p.drawRect(QRectF(0, s.Y(hz + 0.06), s.w, s.h));
  s.p.setBrush(s.Lit(QColor(150, 150, 150)));
  // A 3-unit kerb runs along the street's top edge.
  s.p.drawRect(QRectF(0, s.Y(hz + 0.06), s.w, s.S(3)));
  // Road markings repeat every 0.16 of the width, each shifted 8 units right.
  for (double x = 0.04; x < 1.0; x += 0.16) {
    s.p.setBrush(s.Lit(QColor(230, 220, 200)));
    s.p.drawRect(QRectF(s.X(x) + s.S(8), s.Y(0.93), s.S(14), s.S(2)));
  }
  for (double x = 0.06; x < 1.0; x += 0.22) {
    const double lx = s.X(x);
    // Each post rises 0.12 of the height from just above the horizon, and an arm reaches 8 units
    // right to the head. Lamp draws that head pale by day and glowing at night.
    s.Fill(Shape().Rect(QRectF(lx - s.S(1.2), s.Y(hz - 0.02), s.S(2.4), s.Y(0.12))).Limb(
               QPointF(lx, s.Y(hz - 0.02)), QPointF(lx + s.S(8), s.Y(hz - 0.03)), s.S(2)),
           QColor(40, 44, 52), 0);
    s.Lamp(QPointF(lx + s.S(8), s.Y(hz - 0.025)), s.S(2.2), QColor(255, 220, 140));
  }
  const QColor carColours[] = {QColor(210, 40, 40), QColor(250, 200, 40), QColor(40, 110, 210), QColor(240, 240, 240)};
  // There are four cars, one per colour, about 0.26 of the width apart with jitter. Body and cabin
  // form one Shape, so the sheen gradient spans both.
  for (int i = 0; i < 4; ++i) {
    const double cx = s.X(0.08 + i * 0.26 + r.Range(-0.03, 0.03));
    const double cy = s.Y(0.95);
    QPainterPath body;
    body.addRoundedRect(QRectF(cx - s.S(16), cy - s.S(8), s.S(32), s.S(8)), s.S(3), s.S(3));
    QPainterPath cabin;
    cabin.addRoundedRect(QRectF(cx - s.S(9), cy - s.S(14), s.S(18), s.S(8)), s.S(3), s.S(3));
    s.Fill(Shape().Add(body).Add(cabin), carColours[i], 0, 0.2);
    s.p.setBrush(s.Lit(QColor(170, 210, 240)));
    s.p.drawRect(QRectF(cx - s.S(7), cy - s.S(12.5), s.S(14), s.S(5)));
    // The wheels are a fixed near-black, not lit.
    s.p.setBrush(QColor(20, 20, 24));
    s.p.drawEllipse(QPointF(cx - s.S(9), cy), s.S(3.5), s.S(3.5));
    s.p.drawEllipse(QPointF(cx + s.S(9), cy), s.S(3.5), s.S(3.5));
    // The headlight at the front right shows only at night.
    if (s.mood.lamps) s.Lamp(QPointF(cx + s.S(15), cy - s.S(5)), s.S(1.4), QColor(255, 240, 180));
  }
}

void PaintNature(Scene& s) {
  const double hz = 0.56;
  s.Sky(hz);
  auto& r = s.rng;
  const QPainterPath far = Mountains(r, -s.X(0.05), s.X(1.05), s.Y(hz), s.h, s.S(130), 4, 0.22);
  s.Fill(far, QColor(112, 122, 160), 0.7, 0.05);
  s.FillFlat(SnowCaps(r, far, s.Y(hz) - s.S(78), s.S(8)), s.Lit(QColor(250, 252, 255), 0.45));
  const QPainterPath mid = Mountains(r, -s.X(0.05), s.X(1.05), s.Y(hz + 0.08), s.h, s.S(60), 6, 0.25);
  // Ground() turns the middle range white under snow.
  s.Fill(mid, s.Ground(QColor(70, 110, 80)), 0.45, 0.08);
  // The lake with its far shore of pines.
  s.Water(hz + 0.1, 0.8, QColor(50, 110, 140));
  // The far shore's pines stand just below the lake's top edge, stepping 0.012 to 0.022 of the
  // width, which makes about sixty across.
  for (double x = -0.02; x < 1.02; x += r.Range(0.012, 0.022)) {
    s.Fill(PineTree(QPointF(s.X(x), s.Y(hz + 0.105)), s.S(r.Range(14, 26))), QColor(30, 70, 44), 0.4, 0);
  }
  // The meadow starts where the lake ends and covers the rest of the picture.
  s.GroundBand(0.8, QColor(90, 150, 70), QColor(60, 120, 50));
  s.Fill(Deer(QPointF(s.X(0.62), s.Y(0.86)), s.S(48)).Mirrored(s.X(0.62)), QColor(150, 100, 60), 0.05, 0.1);
  // Flowers in the meadow.
  const QColor flowers[] = {QColor(255, 230, 80), QColor(255, 120, 160), QColor(250, 250, 250), QColor(180, 120, 255)};
  // Flowers are skipped under snow. They are the last draws from r, so skipping them leaves the
  // rest of the layout unchanged.
  if (s.mood.weather != Weather::Snow) {
    for (int i = 0; i < 60; ++i) {
      // The colours cycle through the four in turn.
      s.p.setBrush(s.Lit(flowers[i % 4]));
      const double rr = s.S(r.Range(0.8, 1.6));
      s.p.drawEllipse(QPointF(s.X(r.Uniform()), s.Y(r.Range(0.84, 1.0))), rr, rr);
    }
  }
  // The four near pines frame the view, two at each side.
  for (const auto& [x, height] : {std::pair{0.05, 230.0}, {0.15, 170.0}, {0.86, 190.0}, {0.97, 250.0}}) {
    s.Fill(PineTree(QPointF(s.X(x), s.Y(0.98)), s.S(height)), QColor(34, 84, 48), 0, 0.1);
  }
  if (s.mood.weather == Weather::Snow) {
    // Snow lies on the near pines.
    for (const auto& [x, height] : {std::pair{0.05, 230.0}, {0.15, 170.0}, {0.86, 190.0}, {0.97, 250.0}}) {
      // Each near pine is rebuilt 4 units higher at 96% size, and the top 35% of every part except
      // parts[0] is whitened. The list matches the one above, so the snow lands on the same trees,
      // and its colour is fixed rather than lit.
      const Shape pine = PineTree(QPointF(s.X(x), s.Y(0.98) - s.S(4)), s.S(height) * 0.96);
      for (std::size_t i = 1; i < pine.parts.size(); ++i) {
        const QRectF b = pine.parts[i].boundingRect();
        QPainterPath band;
        band.addRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.35));
        s.FillFlat(pine.parts[i].intersected(band), QColor(240, 244, 252, 230));
      }
    }
  }
}

void PaintEgypt(Scene& s) {
  const double hz = 0.62;
  s.Sky(hz);
  // A distant band of dunes hides the horizon line.
  s.Fill(Hills(-s.X(0.05), s.X(1.05), s.Y(hz), s.h, s.S(6), 1.3, 0.5), QColor(230, 190, 128), 0.55, 0.03);
  // Small pyramids far off, a caravan on the dunes.
  for (const auto& [x, width] : {std::pair{0.48, 64.0}, {0.6, 44.0}, {0.36, 34.0}}) {
    // faces[0] takes the lit colour when the sun is on the left and the shadow colour otherwise,
    // and faces[1] the reverse, the same side rule Building uses.
    const auto faces = Pyramid(QPointF(s.X(x), s.Y(hz) + s.S(8)), s.S(width), s.S(width * 0.66));
    s.FillFlat(faces[0], s.mood.sunSide() < 0 ? s.LitFace(QColor(226, 186, 120), 0.45)
                                              : s.ShadowFace(QColor(226, 186, 120), 0.45));
    s.FillFlat(faces[1], s.mood.sunSide() < 0 ? s.ShadowFace(QColor(226, 186, 120), 0.45)
                                              : s.LitFace(QColor(226, 186, 120), 0.45));
  }
  for (int i = 0; i < 4; ++i) {
    // The four camels walk in a line, each slightly lower than the one before.
    s.Fill(Camel(QPointF(s.X(0.2 + i * 0.05), s.Y(hz) + s.S(16 + i * 0.6)), s.S(17)), QColor(120, 84, 50), 0.35, 0);
  }
  // A thin strip of water runs from 0.7 to 0.75, and the near sand starts at its lower edge.
  s.Water(0.7, 0.75, QColor(40, 100, 130));
  s.GroundBand(0.75, QColor(232, 190, 120), QColor(214, 162, 90));
  // The great pyramid on the left.
  const auto big = Pyramid(QPointF(s.X(0.12), s.Y(0.82)), s.S(210), s.S(150));
  // The great pyramid is 210 units wide and 150 high, with its base at 0.82 of the height.
  s.FillFlat(big[0], s.mood.sunSide() < 0 ? s.LitFace(QColor(232, 196, 128), 0.1) : s.ShadowFace(QColor(232, 196, 128), 0.1));
  s.FillFlat(big[1], s.mood.sunSide() < 0 ? s.ShadowFace(QColor(232, 196, 128), 0.1) : s.LitFace(QColor(232, 196, 128), 0.1));
  s.p.save();
  // Lines every 7 units, clipped to both faces, mark the courses from the base up its 150-unit
  // height, 22 in all. Restore then drops both the clip and the pen.
  s.p.setClipPath(big[0].united(big[1]));
  s.p.setPen(QPen(WithAlpha(s.Lit(QColor(120, 90, 50)), 90), std::max(0.6, s.S(0.8))));
  for (double y = s.Y(0.82); y > s.Y(0.82) - s.S(150); y -= s.S(7)) s.p.drawLine(QPointF(0, y), QPointF(s.w, y));
  s.p.restore();
  s.Fill(Sphinx(QPointF(s.X(0.64), s.Y(0.83)), s.S(96)), QColor(214, 170, 104), 0.1, 0.1);
  s.Fill(Obelisk(QPointF(s.X(0.9), s.Y(0.95)), s.S(190)), QColor(196, 150, 90), 0, 0.12);
  // The palms lean by their last argument, and Ground() whitens their colour under snow.
  s.Fill(PalmTree(QPointF(s.X(0.8), s.Y(0.97)), s.S(120), -0.25), s.Ground(QColor(60, 90, 40)), 0, 0.1);
  s.Fill(PalmTree(QPointF(s.X(0.99), s.Y(1.0)), s.S(150), -0.15), s.Ground(QColor(50, 80, 36)), 0, 0.1);
  // This low foreground dune, drawn last, lies over the lower ends of the obelisk and palms.
  s.Fill(Hills(0, s.w, s.Y(0.94), s.h, s.S(4), 1.0, 0.2), QColor(220, 168, 100), 0, 0.05);
}

void PaintOcean(Scene& s) {
  // Two lines split the view: sky above 0.36, open water from there down to the surface at 0.5,
  // and the underwater view below it.
  const double hz = 0.36;
  const double surface = 0.5;
  s.Sky(hz);
  auto& r = s.rng;
  s.Water(hz, surface, QColor(40, 110, 160));
  // The lighthouse on its rock, the boat on the swell.
  s.Fill(Mountains(r, -s.X(0.05), s.X(0.24), s.Y(surface) + s.S(2), s.Y(surface) + s.S(10), s.S(30), 2, 0.3),
         QColor(96, 84, 80), 0.05, 0.1);
  const Shape tower = Lighthouse(QPointF(s.X(0.08), s.Y(surface) - s.S(10)), s.S(140));
  // parts[0] of the lighthouse is filled white first, then the red bands are clipped to it.
  s.Fill(tower.parts[0], QColor(245, 245, 240), 0, 0.05);
  s.p.save();
  s.p.setClipPath(tower.parts[0]);
  s.p.setBrush(s.Lit(QColor(210, 30, 30)));
  for (int i = 0; i < 3; ++i) {
    // Each of the three bands is 10% of the tower's height, with tops at 16%, 38% and 60% of that
    // height above the base. With a 140-unit tower, the first band's top is 22.4 units up.
    s.p.drawRect(QRectF(0, s.Y(surface) - s.S(10) - s.S(140) * (0.16 + i * 0.22), s.w, s.S(140) * 0.1));
  }
  s.p.restore();
  s.Fill(tower.parts[1], QColor(60, 60, 70), 0, 0.1);
  // parts[2] is bright at night and a pale lit blue by day.
  s.FillFlat(tower.parts[2], s.mood.lamps ? QColor(255, 250, 200) : s.Lit(QColor(180, 220, 240)));
  if (s.mood.lamps) {
    // At night a beam fans out from the centre of parts[2] across 0.6 of the width, spreading from
    // 22 units above to 14 below and fading to clear, and a glow sits on top.
    const QPointF lamp = tower.parts[2].boundingRect().center();
    QPainterPath beam;
    beam.moveTo(lamp);
    beam.lineTo(lamp + QPointF(s.X(0.6), -s.S(22)));
    beam.lineTo(lamp + QPointF(s.X(0.6), s.S(14)));
    beam.closeSubpath();
    QLinearGradient g(lamp, lamp + QPointF(s.X(0.6), 0));
    g.setColorAt(0, QColor(255, 250, 200, 150));
    g.setColorAt(1, QColor(255, 250, 200, 0));
    s.p.setBrush(g);
    s.p.drawPath(beam);
    Glow(s.p, lamp, s.S(18), QColor(255, 240, 180, 200));
  }
  const Shape boat = Sailboat(QPointF(s.X(0.87), s.Y(surface) - s.S(4)), s.S(70));
  // The boat's four parts are filled in order, each with its own colour.
  s.Fill(boat.parts[0], QColor(150, 60, 40), 0, 0.2);
  s.Fill(boat.parts[1], QColor(110, 80, 50), 0, 0);
  s.Fill(boat.parts[2], QColor(250, 250, 245), 0, 0.1);
  s.Fill(boat.parts[3], QColor(236, 236, 230), 0, 0.1);
  // Under the surface.
  const double top = s.Y(surface);
  // The surface is a wave of 61 points, 2.5 units high, across the width, closed down to both
  // bottom corners.
  QPainterPath sea;
  sea.moveTo(0, s.h);
  for (int i = 0; i <= 60; ++i) {
    const double x = s.w * i / 60.0;
    sea.lineTo(x, top + s.S(2.5) * std::sin(i * 0.9));
  }
  sea.lineTo(s.w, s.h);
  sea.closeSubpath();
  // Underwater colours go through Light with the mood light mixed 35% toward white instead of
  // through Lit, so there is no haze and the deep stays bright at night.
  const QColor deepLight = Mix(s.mood.light, QColor(255, 255, 255), 0.35);
  s.p.setBrush(VerticalGradient(top, s.h, {Light(QColor(40, 170, 200), deepLight), Light(QColor(16, 90, 150), deepLight),
                                           Light(QColor(6, 30, 80), deepLight)}));
  s.p.drawPath(sea);
  // Stroking the same path draws a pale line along the wave crest.
  s.p.setPen(QPen(WithAlpha(Light(QColor(200, 250, 255), deepLight), 200), std::max(1.0, s.S(1.2))));
  s.p.setBrush(Qt::NoBrush);
  s.p.drawPath(sea);
  s.p.setPen(Qt::NoPen);
  // Six light shafts appear only by day, each widening downward and fading from the surface.
  if (!s.mood.lamps) {
    for (int i = 0; i < 6; ++i) {
      const double x = s.X(r.Range(0.0, 1.0));
      QPainterPath ray;
      ray.moveTo(x, top);
      ray.lineTo(x + s.S(10), top);
      ray.lineTo(x + s.S(44), s.h);
      ray.lineTo(x + s.S(20), s.h);
      ray.closeSubpath();
      QLinearGradient g(0, top, 0, s.h);
      g.setColorAt(0, QColor(255, 255, 255, 60));
      g.setColorAt(1, QColor(255, 255, 255, 0));
      s.p.setBrush(g);
      s.p.drawPath(ray);
    }
  }
  // Sand, weed and coral at the bottom.
  s.Fill(Hills(0, s.w, s.Y(0.95), s.h + 1, s.S(5), 1.3, 0.8), Light(QColor(200, 180, 130), deepLight), 0, 0.1);
  // Weed grows at three places near each edge. Taper gets the base, a bend point 60% up and the
  // tip, with widths of 7 and 1.5 units.
  for (double x : {0.02, 0.06, 0.11, 0.86, 0.92, 0.97}) {
    Shape weed;
    const double base = s.Y(0.97), height = s.S(r.Range(70, 120));
    weed.Taper(QPointF(s.X(x), base), QPointF(s.X(x) + s.S(r.Range(-20, 20)), base - height * 0.6),
               QPointF(s.X(x) + s.S(r.Range(-10, 10)), base - height), s.S(7), s.S(1.5));
    s.p.setBrush(Light(QColor(40, 150, 80), deepLight));
    for (const QPainterPath& part : weed.parts) s.p.drawPath(part);
  }
  for (double x : {0.15, 0.8}) {
    Shape coral;
    const QPointF base(s.X(x), s.Y(0.98));
    // Five branches fan out from one base, and each splits into two shorter limbs.
    for (int i = -2; i <= 2; ++i) {
      const QPointF mid = base + QPointF(s.S(i * 6), -s.S(16 + r.Range(0, 8)));
      coral.Limb(base, mid, s.S(4));
      coral.Limb(mid, mid + QPointF(s.S(i * 4 - 4), -s.S(12)), s.S(3));
      coral.Limb(mid, mid + QPointF(s.S(i * 4 + 5), -s.S(10)), s.S(3));
    }
    s.p.setBrush(Light(x < 0.5 ? QColor(255, 110, 130) : QColor(255, 160, 60), deepLight));
    for (const QPainterPath& part : coral.parts) s.p.drawPath(part);
  }
  // Fish and a dolphin.
  const QColor fishColours[] = {QColor(255, 200, 40), QColor(255, 120, 40), QColor(120, 200, 255)};
  // There are three schools of five fish. The middle school is mirrored about each fish's own x,
  // so it faces the other way.
  for (int school = 0; school < 3; ++school) {
    const QPointF c(s.X(r.Range(0.25, 0.7)), s.Y(r.Range(0.6, 0.85)));
    for (int i = 0; i < 5; ++i) {
      const QPointF at = c + QPointF(s.S(r.Range(-22, 22)), s.S(r.Range(-12, 12)));
      Shape fish = Fish(at, s.S(13));
      if (school == 1) fish = fish.Mirrored(at.x());
      s.p.setBrush(Light(fishColours[school], deepLight));
      for (const QPainterPath& part : fish.parts) s.p.drawPath(part);
    }
  }
  // The dolphin's parts share one gradient over its whole bounds.
  const Shape dolphin = Dolphin(QPointF(s.X(0.88), s.Y(0.7)), s.S(90), -20);
  s.p.setBrush(VerticalGradient(dolphin.Bounds().top(), dolphin.Bounds().bottom(),
                                {Light(QColor(120, 150, 180), deepLight), Light(QColor(70, 90, 120), deepLight)}));
  for (const QPainterPath& part : dolphin.parts) s.p.drawPath(part);
  s.p.setPen(QPen(WithAlpha(QColor(220, 250, 255), 160), std::max(0.6, s.S(0.8))));
  s.p.setBrush(Qt::NoBrush);
  // The fourteen bubbles are drawn as outlines only, with the brush cleared.
  for (int i = 0; i < 14; ++i) {
    const double rr = s.S(r.Range(1, 2.6));
    s.p.drawEllipse(QPointF(s.X(r.Range(0.02, 0.98)), s.Y(r.Range(0.55, 0.92))), rr, rr);
  }
  s.p.setPen(Qt::NoPen);
}

void PaintHistory(Scene& s) {
  const double hz = 0.6;
  s.Sky(hz);
  auto& r = s.rng;
  // There are two hill layers: a far band across the view and a nearer hill on the right.
  s.Fill(Hills(-s.X(0.05), s.X(1.05), s.Y(hz), s.h, s.S(16), 1.3, 1.0), s.Ground(QColor(100, 130, 100)), 0.6, 0.05);
  s.Fill(Hills(s.X(0.45), s.X(1.1), s.Y(0.66), s.h, s.S(26), 0.55, 1.9), s.Ground(QColor(90, 124, 70)), 0.3, 0.05);
  for (int i = 0; i < 5; ++i) {
    s.Fill(RoundTree(r, QPointF(s.X(r.Range(0.25, 0.7)), s.Y(hz + 0.08)), s.S(r.Range(20, 32))),
           s.Ground(QColor(50, 90, 50)), 0.4, 0.05);
  }
  // The castle on its hill.
  const QPointF castleBase(s.X(s.Narrow() ? 0.9 : 0.8), s.Y(0.6));
  // Narrow pictures, such as the 378 × 333 level backgrounds (378 is under 1.3 × 333 ≈ 433), move
  // the castle to 0.9 and shrink it to 120 units, keeping it out of the middle; wide ones put it
  // at 0.8 and 150.
  const double castleWidth = s.S(s.Narrow() ? 120 : 150);
  const Shape castle = Castle(castleBase, castleWidth, s.S(140));
  s.Fill(castle, QColor(176, 166, 150), 0.15, 0.1);
  s.p.setBrush(s.Lit(QColor(50, 40, 36), 0.15));
  QPainterPath gate;
  // The gate is a rounded arch 26 units tall, plus one pixel, at the castle's foot.
  gate.addRoundedRect(QRectF(castleBase.x() - s.S(8), castleBase.y() - s.S(26), s.S(16), s.S(26) + 1), s.S(7), s.S(7));
  s.p.drawPath(gate);
  // Each pair gives an x offset as a fraction of the castle width and a height as a fraction of
  // its 140 units, and the windows glow at night.
  for (const auto& [dx, dy] : {std::pair{-0.2, 0.55}, {0.2, 0.6}, {-0.05, 0.48}, {0.05, 0.48}, {-0.42, 0.4}, {0.42, 0.4}}) {
    s.p.setBrush(s.mood.lamps ? QColor(255, 210, 110) : s.Lit(QColor(40, 36, 40), 0.15));
    s.p.drawRect(QRectF(castleBase.x() + dx * castleWidth - s.S(2), castleBase.y() - dy * s.S(140), s.S(4), s.S(7)));
  }
  // The field from 0.7 down covers the lower part of the hills.
  s.GroundBand(0.7, QColor(120, 150, 80), QColor(90, 130, 60));
  QPainterPath road;
  // The road's near end runs from 0.42 to 0.62 of the width at the bottom edge, and its far end is
  // 0.01 wide at (0.8, 0.7).
  road.moveTo(s.X(0.42), s.h);
  road.cubicTo(s.X(0.5), s.Y(0.85), s.X(0.82), s.Y(0.8), s.X(0.8), s.Y(0.7));
  road.lineTo(s.X(0.81), s.Y(0.7));
  road.cubicTo(s.X(0.86), s.Y(0.82), s.X(0.62), s.Y(0.9), s.X(0.62), s.h);
  road.closeSubpath();
  s.Fill(road, s.Ground(QColor(200, 176, 130)), 0.05, 0.05);
  // Ruins of a temple in the foreground: two columns still carry their beam.
  const QColor marble(228, 218, 198);
  const double groundY = s.Y(0.97);
  for (const auto& [x, height, broken] : {std::tuple{0.03, 185.0, false}, {0.15, 185.0, false}, {0.245, 95.0, true}}) {
    // Two whole columns 185 units tall and one broken at 95 stand on 8-unit plinths 1.5 column
    // widths wide.
    const double cx = s.X(x), cw = s.S(20), top = groundY - s.S(height);
    Shape column;
    column.Rect(QRectF(cx - cw * 0.75, groundY - s.S(8), cw * 1.5, s.S(8)));
    if (broken) {
      // A broken column is a single polygon with a jagged top.
      column.Poly({{cx - cw / 2, groundY - s.S(8)}, {cx - cw / 2, top + s.S(10)}, {cx - cw * 0.1, top + s.S(4)},
                   {cx + cw * 0.15, top + s.S(12)}, {cx + cw / 2, top}, {cx + cw / 2, groundY - s.S(8)}});
    } else {
      // A whole column gets a shaft between the plinth and an 8-unit capital 1.6 widths wide.
      column.Rect(QRectF(cx - cw / 2, top + s.S(8), cw, groundY - top - s.S(16)));
      column.Rect(QRectF(cx - cw * 0.8, top, cw * 1.6, s.S(8)));
    }
    s.Fill(column, marble, 0, 0.1);
    // Flutes down the shaft, shaded away from the light.
    s.p.setBrush(s.Lit(Shade(marble, 0.78)));
    // Three dark flutes sit at 20%, 48% and 76% across the shaft, and a darker strip runs from 0.3
    // to 0.5 widths right of the centre.
    for (int f = 0; f < 3; ++f) {
      s.p.drawRect(QRectF(cx - cw / 2 + cw * (0.2 + f * 0.28), top + s.S(broken ? 14 : 10), std::max(0.7, s.S(1.6)),
                          groundY - top - s.S(broken ? 24 : 20)));
    }
    s.p.setBrush(s.Lit(Shade(marble, 0.7)));
    s.p.drawRect(QRectF(cx + cw * 0.3, top + s.S(broken ? 10 : 8), cw * 0.2, groundY - top - s.S(broken ? 18 : 16)));
  }
  // The beam rests on both capitals: it starts 18 units left of the first column's centre, spans
  // the 0.12 between the two whole columns plus 18 units at each side, and sits 14 units tall on
  // their 185-unit tops.
  s.Fill(Shape().Rect(QRectF(s.X(0.03) - s.S(18), groundY - s.S(185) - s.S(14), s.X(0.12) + s.S(36), s.S(14))),
         marble, 0, 0.1);
  QPainterPath drum;
  // The fallen drum lies on its side, with a darker ellipse at its right end as the cut face.
  drum.addRoundedRect(QRectF(s.X(0.2), s.Y(0.93), s.S(36), s.S(18)), s.S(4), s.S(4));
  s.Fill(drum, QColor(210, 200, 180), 0.05, 0.15);
  s.p.setBrush(s.Lit(QColor(150, 140, 120)));
  s.p.drawEllipse(QPointF(s.X(0.2) + s.S(36), s.Y(0.93) + s.S(9)), s.S(4), s.S(9));
  // Grass and then birds, both drawn from r, are the last layout draws.
  s.Fill(GrassTufts(r, 0, s.w, s.h + 1, s.S(12), 26), s.Ground(QColor(70, 110, 40)), 0, 0.1);
  Birds(s, 3, 0.3, 0.7, 0.12, 0.25, 10);
}

}  // namespace tavro::media
