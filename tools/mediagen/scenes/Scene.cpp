/*
 * Provides the shared painting kit for the theme scenes. GroupMood picks a palette of sky, light,
 * haze, sun or moon and clouds. A Scene wraps a QPainter on the target image together with that
 * Mood and two random streams. Theme painters lay out their view through Scene's fraction and unit
 * helpers and draw their random choices from rng, while Sky, Water, Window and WeatherOver draw
 * only from skyRng, so a theme's layout stays put when only the mood changes. PaintScene builds
 * the Scene, runs the theme painter and then adds WeatherOver over everything.
 */
#include "tools/mediagen/scenes/Scene.h"

#include <algorithm>
#include <cmath>

namespace tavro::media {

// Groups 1 to 4 set fixed palettes and leave weather Clear whatever is passed; every other group
// value takes the weather branch. Fields a branch does not set keep Mood's defaults, so only night
// turns on stars.
Mood GroupMood(int group, Weather weather) {
  Mood m;
  switch (group) {
    case 1:  // dawn: violet sky warming to peach, a low sun, pink light
      m.skyTop = QColor(40, 52, 118);
      m.skyMiddle = QColor(196, 118, 160);
      m.skyBottom = QColor(255, 196, 140);
      m.light = QColor(236, 196, 206);
      m.haze = QColor(214, 160, 180);
      m.hazeAmount = 0.6;
      m.body = Body::Sun;
      m.bodyAt = QPointF(0.16, 0.5);
      m.bodySize = 0.05;
      m.bodyColour = QColor(255, 236, 190);
      m.glowColour = QColor(255, 190, 150, 170);
      m.clouds = 4;
      m.cloudLit = QColor(255, 200, 200);
      m.cloudShade = QColor(170, 120, 170);
      break;
    case 2:  // day: deep blue overhead, white clouds, full light
      m.skyTop = QColor(30, 104, 206);
      m.skyMiddle = QColor(104, 170, 238);
      m.skyBottom = QColor(206, 232, 255);
      m.light = QColor(255, 255, 255);
      m.haze = QColor(190, 218, 246);
      m.hazeAmount = 0.5;
      m.body = Body::Sun;
      m.bodyAt = QPointF(0.86, 0.1);
      m.bodySize = 0.045;
      m.bodyColour = QColor(255, 255, 230);
      m.glowColour = QColor(255, 255, 210, 170);
      m.clouds = 5;
      m.cloudLit = QColor(255, 255, 255);
      m.cloudShade = QColor(196, 212, 236);
      break;
    case 3:  // dusk: a red sky, a big sun on the horizon, long orange light
      m.skyTop = QColor(36, 26, 86);
      m.skyMiddle = QColor(200, 70, 64);
      m.skyBottom = QColor(255, 178, 70);
      m.light = QColor(230, 150, 110);
      m.haze = QColor(220, 110, 80);
      m.hazeAmount = 0.65;
      m.body = Body::Sun;
      m.bodyAt = QPointF(0.82, 0.54);
      m.bodySize = 0.075;
      m.bodyColour = QColor(255, 220, 120);
      m.glowColour = QColor(255, 150, 60, 200);
      m.clouds = 4;
      m.cloudLit = QColor(255, 160, 110);
      m.cloudShade = QColor(110, 50, 100);
      break;
    case 4:  // night: moon and stars, blue light, lit windows
      m.skyTop = QColor(4, 8, 30);
      m.skyMiddle = QColor(14, 28, 74);
      m.skyBottom = QColor(44, 62, 116);
      m.light = QColor(86, 104, 170);
      m.haze = QColor(34, 50, 98);
      m.hazeAmount = 0.55;
      m.body = Body::Moon;
      m.bodyAt = QPointF(0.84, 0.14);
      m.bodySize = 0.045;
      m.bodyColour = QColor(250, 246, 222);
      m.glowColour = QColor(180, 200, 255, 120);
      m.stars = true;
      m.clouds = 2;
      m.cloudLit = QColor(90, 104, 150);
      m.cloudShade = QColor(24, 30, 60);
      m.lamps = true;
      break;
    // Neither the snow nor the storm palette sets a body, so body stays None and bodyAt stays (0,
    // 0), which makes sunSide() return -1 and lights faces from the left.
    default:
      m.weather = weather;
      switch (weather) {
        case Weather::Snow:  // a winter's day: white, grey-blue and cold
          m.skyTop = QColor(108, 124, 152);
          m.skyMiddle = QColor(176, 188, 208);
          m.skyBottom = QColor(226, 232, 242);
          m.light = QColor(214, 224, 244);
          m.haze = QColor(222, 228, 240);
          m.hazeAmount = 0.7;
          m.clouds = 6;
          m.cloudLit = QColor(236, 240, 248);
          m.cloudShade = QColor(150, 160, 182);
          break;
        case Weather::Sandstorm:  // the air thick with ochre dust, a pale sun
          m.skyTop = QColor(150, 96, 52);
          m.skyMiddle = QColor(206, 150, 86);
          m.skyBottom = QColor(236, 196, 130);
          m.light = QColor(226, 178, 124);
          m.haze = QColor(220, 170, 108);
          m.hazeAmount = 0.8;
          m.body = Body::Sun;
          m.bodyAt = QPointF(0.2, 0.22);
          m.bodySize = 0.04;
          m.bodyColour = QColor(255, 236, 200);
          m.glowColour = QColor(255, 220, 160, 120);
          break;
        // Any weather other than Snow or Sandstorm gets these colours, while the clouds and
        // WeatherOver still follow m.weather as it was passed.
        default:  // a thunderstorm: slate clouds, green-grey light, rain
          m.skyTop = QColor(26, 30, 38);
          m.skyMiddle = QColor(62, 72, 84);
          m.skyBottom = QColor(110, 124, 132);
          m.light = QColor(120, 136, 140);
          m.haze = QColor(86, 98, 108);
          m.hazeAmount = 0.6;
          m.clouds = 8;
          m.cloudLit = QColor(104, 112, 126);
          m.cloudShade = QColor(30, 34, 44);
          m.lamps = true;
          break;
      }
      break;
  }
  return m;
}

// mood is held by reference, so the Mood passed in must outlive the Scene. u is the picture height
// over 333, so sizes given in units come out one to one on a 333-pixel-high picture and double at
// 666.
Scene::Scene(QImage& target, const Mood& m, std::uint64_t layoutSeed, std::uint64_t skySeed)
    : image(target), p(&target), mood(m), rng(layoutSeed), skyRng(skySeed), w(target.width()), h(target.height()), u(target.height() / 333.0) {
  Prepare(p);
}

// The base is first run through Light with the mood's light, then taken toward the haze by
// distance clamped to 0..1 times hazeAmount. At dusk (0.65) a layer at distance 0.8 gets a haze
// weight of 0.52, and one at 0 gets none.
QColor Scene::Lit(const QColor& base, double distance) const {
  return Mix(Light(base, mood.light), mood.haze, std::clamp(distance, 0.0, 1.0) * mood.hazeAmount);
}

// The gradient spans the shape's bounding box from Shade(c, 1 + sheen) at the top to Shade(c, 1 -
// sheen / 2) at the bottom, so the default sheen of 0.12 runs from 1.12 down to 0.94.
void Scene::Fill(const QPainterPath& shape, const QColor& base, double distance, double sheen) {
  const QRectF b = shape.boundingRect();
  const QColor c = Lit(base, distance);
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(b.top(), b.bottom(), {Shade(c, 1 + sheen), Shade(c, 1 - sheen * 0.5)}));
  p.drawPath(shape);
}

void Scene::Fill(const Shape& shape, const QColor& base, double distance, double sheen) {
  const QRectF b = shape.Bounds();
  const QColor c = Lit(base, distance);
  // The rim is stroked before the fill, so the fill covers the pen's inner half and leaves about
  // 0.65 units of dark edge outside. It is skipped beyond distance 0.1 and on pictures under about
  // 100 pixels high, where u is 0.3 or less.
  if (distance <= 0.1 && u > 0.3) {
    // Near things get a dark rim, so they stand clear of whatever lies behind.
    QPen rim(Shade(c, 0.42), 1.3 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath& part : shape.parts) p.drawPath(part);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(b.top(), b.bottom(), {Shade(c, 1 + sheen), Shade(c, 1 - sheen * 0.5)}));
  for (const QPainterPath& part : shape.parts) p.drawPath(part);
}

// No light or haze is applied here, so callers pass colours already run through Lit or the face
// helpers.
void Scene::FillFlat(const QPainterPath& shape, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(shape);
}

// Each call takes one or two draws from skyRng and none from rng, so windows may differ between
// moods without moving the layout. With lamps on, lit panes blend between two warm yellows by a
// random weight, and unlit ones are a dark slate under the light.
QColor Scene::Window(double chance) {
  const bool lit = skyRng.Uniform() < chance;
  if (mood.lamps) {
    return lit ? Mix(QColor(255, 220, 120), QColor(255, 250, 200), skyRng.Uniform()) : Lit(QColor(40, 50, 70));
  }
  // By day the chance plays no part in the colour: each pane is one of two blues at a coin flip.
  return Lit(skyRng.Uniform() < 0.5 ? QColor(120, 160, 200) : QColor(80, 110, 150));
}

QColor Scene::Ground(const QColor& c) const {
  // Under snow the colour is mixed 0.82 of the way toward a near white, so a trace of the ground
  // colour remains.
  return mood.weather == Weather::Snow ? Mix(c, QColor(244, 248, 255), 0.82) : c;
}

// The gradient has three stops: the far colour hazed at distance 0.45 at the band's top, the near
// colour at 0.1, and the near colour darkened to 0.8 without haze at the bottom edge.
void Scene::GroundBand(double top, const QColor& far, const QColor& near) {
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(Y(top), h, {Lit(Ground(far), 0.45), Lit(Ground(near), 0.1), Lit(Shade(Ground(near), 0.8))}));
  p.drawRect(QRectF(0, Y(top), w, h - Y(top)));
}

void Scene::Building(const QRectF& front, double sideWidth, const QColor& base, double distance,
                     double windowChance, double windowSize) {
  p.setPen(Qt::NoPen);
  // When the body is left of centre, or there is no body at all, the shaded side goes to the right
  // of the front; otherwise it goes to the left.
  const bool litFromLeft = mood.sunSide() < 0;
  // The side starts 0.4 side widths below the front's top, so its upper edge slopes back; with
  // sideWidth 0 the polygon collapses to a line.
  QRectF side(litFromLeft ? front.right() : front.left() - sideWidth, front.top() + sideWidth * 0.4, sideWidth,
              front.height() - sideWidth * 0.4);
  p.setBrush(ShadowFace(base, distance));
  p.drawPolygon(QPolygonF{litFromLeft ? front.topRight() : front.topLeft(),
                          QPointF(litFromLeft ? side.right() : side.left(), side.top()),
                          QPointF(litFromLeft ? side.right() : side.left(), front.bottom()),
                          litFromLeft ? front.bottomRight() : front.bottomLeft()});
  p.setBrush(VerticalGradient(front.top(), front.bottom(), {LitFace(base, distance), Lit(base, distance)}));
  p.drawRect(front);
  // A windowSize of zero or less draws no windows and so takes no skyRng draws.
  if (windowSize <= 0) return;
  const double gap = windowSize * 0.8;
  // As many columns and rows fit as the 0.8-window gaps allow, at least one of each, and the grid
  // is centred across the front. A 30-wide front with windowSize 2.2 (gap 1.76) gets 7 columns
  // starting about 2.02 in from its left edge.
  const int cols = std::max(1, static_cast<int>((front.width() - gap) / (windowSize + gap)));
  const int rows = std::max(1, static_cast<int>((front.height() - gap * 2) / (windowSize * 1.4 + gap)));
  const double x0 = front.left() + (front.width() - cols * (windowSize + gap) + gap) / 2;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      QColor c = Window(windowChance);
      // By day windows fade into the haze like the wall, but lit night windows skip this so far
      // ones still shine.
      if (!mood.lamps) c = Mix(c, mood.haze, distance * mood.hazeAmount);
      p.setBrush(c);
      p.drawRect(QRectF(x0 + col * (windowSize + gap), front.top() + gap * 1.5 + row * (windowSize * 1.4 + gap),
                        windowSize, windowSize * 1.4));
    }
  }
}

void Scene::Lamp(const QPointF& at, double radius, const QColor& colour) {
  // The glow reaches five bulb radii and is drawn only when the lamps are on.
  if (mood.lamps) Glow(p, at, radius * 5, WithAlpha(colour, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(mood.lamps ? QColor(255, 250, 220) : Lit(QColor(230, 230, 220)));
  p.drawEllipse(at, radius, radius);
}

namespace {

// A cloud: overlapping puffs, lit from above.
QPainterPath CloudShape(Rng& rng, QPointF at, double width, double height) {
  QPainterPath cloud;
  // Puffs sit at evenly spaced points across the width and swell toward the middle through
  // sin(t·π). With 5 puffs, t runs from 0.1 to 0.9: the middle puff's radius is the full height
  // times the random factor and is raised by half that radius, while the end puffs shrink to about
  // 0.62 of it.
  const int puffs = 5 + rng.Int(0, 3);
  for (int i = 0; i < puffs; ++i) {
    const double t = (i + 0.5) / puffs;
    const double bulge = std::sin(t * M_PI);
    const double r = height * (0.45 + 0.55 * bulge) * rng.Range(0.75, 1.05);
    const QPointF c(at.x() - width / 2 + t * width, at.y() - r * 0.5 * bulge);
    cloud.addEllipse(c, r * 1.3, r);
  }
  // A rounded bar along the base flattens the underside; the winding fill rule and simplified()
  // then merge the ellipses and the bar into one outline.
  cloud.addRoundedRect(QRectF(at.x() - width / 2, at.y() - height * 0.3, width, height * 0.6), height * 0.3,
                       height * 0.3);
  cloud.setFillRule(Qt::WindingFill);
  return cloud.simplified();
}

}  // namespace

void Scene::Sky(double horizon) {
  const double hy = Y(horizon);
  p.setPen(Qt::NoPen);
  // The gradient ends at the horizon but the rect fills the whole image, so below the horizon the
  // default pad spread keeps skyBottom until ground or water covers it.
  QLinearGradient sky(0, 0, 0, hy);
  sky.setColorAt(0, mood.skyTop);
  sky.setColorAt(0.62, mood.skyMiddle);
  sky.setColorAt(1, mood.skyBottom);
  p.setBrush(sky);
  p.drawRect(QRectF(0, 0, w, h));

  if (mood.stars) {
    // The star count scales with the sky's area: on a 378 × 333 picture with horizon 0.6 the sky
    // is 199.8 pixels high, which gives 179 stars.
    const int count = static_cast<int>(w * hy / 420);
    for (int i = 0; i < count; ++i) {
      // Raising the uniform draw to the power 1.4 packs stars toward the top, and the factor 0.9
      // keeps them out of the lowest tenth of the sky.
      const QPointF at(skyRng.Range(0, w), hy * std::pow(skyRng.Uniform(), 1.4) * 0.9);
      const double bright = skyRng.Range(0.35, 1.0);
      const QColor c(255, 255, static_cast<int>(220 + 35 * skyRng.Uniform()), static_cast<int>(255 * bright));
      p.setBrush(c);
      const double r = S(skyRng.Range(0.45, 0.95));
      p.drawEllipse(at, r, r);
      // Only stars in the top 0.07 of the 0.35..1 brightness range get the sparkle cross, and the
      // pen is cleared afterwards so later fills have no outline.
      if (bright > 0.93) {
        p.setPen(QPen(WithAlpha(c, 150), std::max(0.5, S(0.6))));
        p.drawLine(at - QPointF(S(3.5), 0), at + QPointF(S(3.5), 0));
        p.drawLine(at - QPointF(0, S(3.5)), at + QPointF(0, S(3.5)));
        p.setPen(Qt::NoPen);
      }
    }
  }

  if (mood.body != Body::None) {
    const QPointF at(X(mood.bodyAt.x()), Y(mood.bodyAt.y()));
    const double r = mood.bodySize * h;
    // The clip to the sky, wrapped in save and restore, cuts a low body such as dusk's sun at 0.54
    // off at the horizon instead of showing it over the ground.
    p.save();
    p.setClipRect(QRectF(0, 0, w, hy));
    Glow(p, at, r * (mood.body == Body::Sun ? 7 : 4.5), mood.glowColour);
    if (mood.body == Body::Sun) {
      QRadialGradient disc(at, r);
      disc.setColorAt(0, QColor(255, 255, 255));
      disc.setColorAt(0.6, mood.bodyColour);
      disc.setColorAt(1, Shade(mood.bodyColour, 0.96));
      p.setBrush(disc);
      p.drawEllipse(at, r, r);
    } else {
      QRadialGradient disc(at - QPointF(r * 0.3, r * 0.3), r * 1.3);
      disc.setColorAt(0, QColor(255, 255, 245));
      disc.setColorAt(1, mood.bodyColour);
      p.setBrush(disc);
      p.drawEllipse(at, r, r);
      p.setBrush(QColor(200, 200, 190, 110));
      p.drawEllipse(at + QPointF(r * 0.25, -r * 0.2), r * 0.22, r * 0.2);
      p.drawEllipse(at + QPointF(-r * 0.3, r * 0.25), r * 0.28, r * 0.24);
      p.drawEllipse(at + QPointF(r * 0.35, r * 0.4), r * 0.14, r * 0.13);
    }
    p.restore();
  }

  // Clouds are painted on a transparent layer and blurred alone, so the blur never softens the sun
  // or stars. The inner painter's scope closes before Blur, so painting on the layer has ended
  // before it is blurred and drawn.
  if (mood.clouds > 0) {
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
      QPainter lp(&layer);
      Prepare(lp);
      lp.setPen(Qt::NoPen);
      // Storm and snow clouds are larger and fall anywhere from -0.1 to 1.1 of the width. Other
      // moods give each cloud its own equal slot, so with 5 clouds the third lands between 0.42
      // and 0.58 of the width.
      const bool heavy = mood.weather == Weather::Storm || mood.weather == Weather::Snow;
      for (int i = 0; i < mood.clouds; ++i) {
        const double cw = S(heavy ? skyRng.Range(140, 230) : skyRng.Range(70, 140));
        const double ch = S(heavy ? skyRng.Range(26, 40) : skyRng.Range(13, 22));
        const double x = heavy ? skyRng.Range(-0.1, 1.1) * w : (i + skyRng.Range(0.1, 0.9)) / mood.clouds * w;
        const double y = heavy ? hy * skyRng.Range(0.05, 0.6) : hy * skyRng.Range(0.12, 0.55);
        const QPainterPath cloud = CloudShape(skyRng, QPointF(x, y), cw, ch);
        const QRectF b = cloud.boundingRect();
        lp.setBrush(VerticalGradient(b.top(), b.bottom(), {mood.cloudLit, Mix(mood.cloudLit, mood.cloudShade, 0.5),
                                                           mood.cloudShade}));
        lp.setOpacity(heavy ? 0.95 : 0.88);
        lp.drawPath(cloud);
      }
    }
    Blur(layer, layer.rect(), std::max(1, static_cast<int>(std::lround(S(1.6)))));
    p.drawImage(0, 0, layer);
  }
}

void Scene::Water(double top, double bottom, const QColor& base) {
  // top and bottom are fractions of the height. Going down, the lit water colour is mixed with the
  // sky's bottom, middle and then top colours, in reverse order like a reflection.
  const double y0 = Y(top), y1 = Y(bottom);
  p.setPen(Qt::NoPen);
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, Mix(Lit(base), mood.skyBottom, 0.55));
  g.setColorAt(0.5, Mix(Lit(base), mood.skyMiddle, 0.35));
  g.setColorAt(1, Mix(Lit(Shade(base, 0.7)), mood.skyTop, 0.3));
  p.setBrush(g);
  p.drawRect(QRectF(0, y0, w, y1 - y0));
  // Ripples catch the sky's light.
  const int ripples = static_cast<int>((y1 - y0) * w / 260);
  // The ripple count scales with the band's area: a band from 0.36 to 0.5 on a 378 × 333 picture
  // is about 46.6 pixels high and gets 67 ripples.
  for (int i = 0; i < ripples; ++i) {
    const double t = skyRng.Uniform();
    // Squaring t crowds ripples toward the top of the band, while their length and thickness grow
    // with t so the lower, nearer ones read larger.
    const double y = y0 + (y1 - y0) * t * t;
    const double len = S(skyRng.Range(4, 16)) * (0.4 + t);
    // x starts up to one ripple length left of the image, so ripples can also enter at the left
    // edge.
    const double x = skyRng.Range(-len, w);
    p.setBrush(WithAlpha(Mix(mood.skyBottom, QColor(255, 255, 255), 0.4), static_cast<int>(skyRng.Range(40, 110))));
    p.drawRect(QRectF(x, y, len, std::max(0.6, S(0.8 + t))));
  }
  if (mood.body != Body::None) {
    // The sun's or moon's path on the water.
    const double bx = X(mood.bodyAt.x());
    // Forty glints scatter around the body's x. Their spread widens from 6 units at the top of the
    // band to 34 at the bottom, and their alpha falls toward half.
    for (int i = 0; i < 40; ++i) {
      const double t = skyRng.Uniform();
      const double y = y0 + (y1 - y0) * t;
      const double spread = S(6 + 28 * t);
      const double len = S(skyRng.Range(3, 10)) * (0.5 + t);
      const double x = bx + skyRng.Range(-spread, spread) - len / 2;
      p.setBrush(WithAlpha(mood.bodyColour, static_cast<int>(skyRng.Range(90, 200) * (1 - 0.5 * t))));
      p.drawRect(QRectF(x, y, len, std::max(0.6, S(1.0))));
    }
  }
}

void Scene::WeatherOver() {
  // The brush is cleared first so the open lightning paths are only stroked, not filled.
  p.setBrush(Qt::NoBrush);
  switch (mood.weather) {
    case Weather::Storm: {
      // Lightning on one side, then the rain.
      const double x0 = X(skyRng.Uniform() < 0.5 ? skyRng.Range(0.05, 0.16) : skyRng.Range(0.84, 0.95));
      // The bolt starts in the outer 5–16% of one side, picked by a coin flip. Nine steps of 0.055
      // of the height take it down to 0.495, and the fork leaves after the fifth step, at 0.275,
      // heading right in three steps of 0.04.
      QPainterPath bolt;
      QPointF at(x0, 0);
      bolt.moveTo(at);
      QPainterPath fork;
      for (int i = 0; i < 9; ++i) {
        at += QPointF(S(skyRng.Range(-12, 12)), Y(0.055));
        bolt.lineTo(at);
        if (i == 4) {
          fork.moveTo(at);
          QPointF f = at;
          for (int j = 0; j < 3; ++j) {
            f += QPointF(S(skyRng.Range(4, 12)), Y(0.04));
            fork.lineTo(f);
          }
        }
      }
      // As with the clouds, the wide pale stroke goes on its own layer and is blurred, and then
      // the sharp bolt is drawn over that halo.
      QImage glow(image.size(), QImage::Format_ARGB32_Premultiplied);
      glow.fill(Qt::transparent);
      {
        QPainter gp(&glow);
        Prepare(gp);
        gp.setPen(QPen(QColor(190, 210, 255, 200), S(7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        gp.drawPath(bolt);
        gp.drawPath(fork);
      }
      Blur(glow, glow.rect(), static_cast<int>(std::max(2.0, S(6))));
      p.drawImage(0, 0, glow);
      p.setPen(QPen(QColor(255, 255, 255), std::max(1.0, S(1.8)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(bolt);
      p.setPen(QPen(QColor(230, 240, 255), std::max(0.7, S(1.0)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(fork);
      // The drop count scales with area, giving 1144 on a 378 × 333 picture. Starting points reach
      // 10 units past the top and left edges, so slanted drops enter there too.
      const int drops = static_cast<int>(w * h / 110);
      for (int i = 0; i < drops; ++i) {
        const QPointF a(skyRng.Range(-S(10), w), skyRng.Range(-S(10), h));
        const double len = S(skyRng.Range(7, 15));
        p.setPen(QPen(QColor(200, 214, 236, static_cast<int>(skyRng.Range(40, 100))), std::max(0.6, S(0.8))));
        p.drawLine(a, a + QPointF(len * 0.25, len));
      }
      break;
    }
    case Weather::Snow: {
      p.setPen(Qt::NoPen);
      // The flake count scales with area, giving 1324 on a 378 × 333 picture.
      const int flakes = static_cast<int>(w * h / 95);
      for (int i = 0; i < flakes; ++i) {
        const double r = S(skyRng.Range(0.5, 1.9));
        p.setBrush(QColor(255, 255, 255, static_cast<int>(skyRng.Range(140, 245))));
        p.drawEllipse(QPointF(skyRng.Range(0, w), skyRng.Range(0, h)), r, r);
      }
      break;
    }
    case Weather::Sandstorm: {
      p.setPen(Qt::NoPen);
      // The dust is densest at both side edges and thinnest in the middle.
      QLinearGradient dust(0, 0, w, 0);
      dust.setColorAt(0, QColor(214, 160, 96, 120));
      dust.setColorAt(0.5, QColor(230, 186, 120, 40));
      dust.setColorAt(1, QColor(214, 160, 96, 110));
      p.setBrush(dust);
      p.drawRect(QRectF(0, 0, w, h));
      // Since u is h/333, h/S(5) is always 333/5, so there are 66 streaks at any size.
      for (int i = 0; i < static_cast<int>(h / S(5)); ++i) {
        const double y = skyRng.Range(0, h);
        const double x = skyRng.Range(-0.2, 0.9) * w;
        const double len = skyRng.Range(0.2, 0.6) * w;
        QPainterPath streak;
        streak.moveTo(x, y);
        streak.cubicTo(x + len * 0.3, y - S(4), x + len * 0.6, y + S(4), x + len, y - S(1));
        p.setPen(QPen(QColor(240, 206, 150, static_cast<int>(skyRng.Range(30, 80))), S(skyRng.Range(1, 3))));
        p.setBrush(Qt::NoBrush);
        p.drawPath(streak);
      }
      p.setPen(Qt::NoPen);
      // The speck count scales with area, giving 2097 on a 378 × 333 picture.
      for (int i = 0; i < static_cast<int>(w * h / 60); ++i) {
        p.setBrush(QColor(250, 220, 170, static_cast<int>(skyRng.Range(60, 160))));
        const double r = S(skyRng.Range(0.3, 0.9));
        p.drawEllipse(QPointF(skyRng.Range(0, w), skyRng.Range(0, h)), r, r);
      }
      break;
    }
    case Weather::Clear:
      break;
  }
}

Weather ThemeWeather(int index) {
  // There is one entry per theme index, and the index is used unchecked, so it must be in 0..11.
  static constexpr Weather kWeather[12] = {
      Weather::Storm, Weather::Snow,  Weather::Snow,  Weather::Sandstorm, Weather::Storm, Weather::Storm,
      Weather::Sandstorm, Weather::Storm, Weather::Storm, Weather::Snow, Weather::Storm, Weather::Snow};
  return kWeather[index];
}

void PaintScene(QImage& image, int index, const Mood& mood, std::uint64_t skySeed) {
  using Painter = void (*)(Scene&);
  // The order follows the theme index, which must be in 0..11.
  static constexpr Painter kPainters[12] = {PaintAnimals,  PaintCity,         PaintNature,  PaintEgypt,
                                            PaintOcean,    PaintHistory,      PaintWildWest, PaintMyths,
                                            PaintModernTimes, PaintSports,    PaintWorkingPeople, PaintPlaces};
  // The layout seed depends only on the theme index, so a theme keeps one layout across moods
  // while skySeed may vary. WeatherOver runs after the painter, so the weather lies over every
  // layer.
  Scene scene(image, mood, 1000 + static_cast<std::uint64_t>(index), skySeed);
  kPainters[index](scene);
  scene.WeatherOver();
}

}  // namespace tavro::media
