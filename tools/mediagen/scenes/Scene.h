// Theme scenes: one painter per theme, drawn in any of the five moods at any size.
// A scene is laid out in fractions of its width and height, so the same art
// serves the 378 x 333 level backgrounds, the theme pictures and their small
// copies on the theme form.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "tools/mediagen/pictures/Paint.h"
#include "tools/mediagen/scenes/Shapes.h"

namespace tavro::media {

enum class Weather { Clear, Storm, Snow, Sandstorm };

enum class Body { None, Sun, Moon };

// The time of day and the weather: the sky, the light that falls on everything
// and the haze that swallows what is far away.
struct Mood {
  QColor skyTop, skyMiddle, skyBottom;
  QColor light;       // multiplies the colour of every surface
  QColor haze;        // far layers fade toward it
  double hazeAmount = 0.5;
  Body body = Body::None;
  QPointF bodyAt;     // fractions of the picture
  double bodySize = 0.05;  // radius as a fraction of the height
  QColor bodyColour, glowColour;
  bool stars = false;
  int clouds = 0;
  QColor cloudLit, cloudShade;
  bool lamps = false;  // windows and lamps are lit
  Weather weather = Weather::Clear;
  double sunSide() const { return bodyAt.x() < 0.5 ? -1.0 : 1.0; }  // which side faces are lit
};

// The mood of a picture group: 1 dawn, 2 day, 3 dusk, 4 night, 5 the theme's weather.
Mood GroupMood(int group, Weather weather);

// The whole picture area of one scene painting: the painter, the scale and the light.
class Scene {
 public:
  Scene(QImage& image, const Mood& mood, std::uint64_t layoutSeed, std::uint64_t skySeed);

  QImage& image;
  QPainter p;
  const Mood& mood;
  Rng rng;     // the layout: the same place in every mood
  Rng skyRng;  // stars, clouds, ripples and weather: they change with the mood
  double w, h;
  double u;  // one unit of size: sizes are given for a 333-pixel-high picture

  double X(double fraction) const { return fraction * w; }
  double Y(double fraction) const { return fraction * h; }
  double S(double units) const { return units * u; }
  // The level backgrounds are nearly square and their middle is behind the well;
  // wide pictures show the whole view.
  bool Narrow() const { return w < h * 1.3; }

  // A surface colour under this light, faded by distance (0 near, 1 on the horizon).
  QColor Lit(const QColor& base, double distance = 0) const;
  // Fills a shape with its lit colour, lighter at the top.
  void Fill(const QPainterPath& shape, const QColor& base, double distance = 0, double sheen = 0.12);
  void Fill(const Shape& shape, const QColor& base, double distance = 0, double sheen = 0.12);
  void FillFlat(const QPainterPath& shape, const QColor& colour);
  // Two-tone shading for a solid: the face toward the light and the face away from it.
  QColor LitFace(const QColor& base, double distance) const { return Lit(Shade(base, 1.1), distance); }
  QColor ShadowFace(const QColor& base, double distance) const { return Lit(Shade(base, 0.62), distance); }

  // The sky with its sun or moon, stars and clouds, down to the horizon line.
  void Sky(double horizon);
  // Water below the horizon that mirrors the sky.
  void Water(double top, double bottom, const QColor& base);
  // Rain, snow or blowing sand over everything; lightning in a storm.
  void WeatherOver();

  // A window light: lit yellow at night, a dark pane by day.
  QColor Window(double chance);
  // Ground colours turn white under snow.
  QColor Ground(const QColor& c) const;
  // A flat band of ground from `top` to the bottom, far colour to near colour.
  void GroundBand(double top, const QColor& far, const QColor& near);
  // A building with a lit front, a shaded side and rows of windows.
  void Building(const QRectF& front, double sideWidth, const QColor& base, double distance, double windowChance,
                double windowSize);
  // A lamp: a pale bulb by day, a glowing light when the lamps are on.
  void Lamp(const QPointF& at, double radius, const QColor& colour);
};

// Paints scene `index` (0..5 Volume 1 themes, 6..11 Volume 2 themes) over the image.
void PaintScene(QImage& image, int index, const Mood& mood, std::uint64_t skySeed);
// The weather the fifth group of a theme brings.
Weather ThemeWeather(int index);

// Volume 1 and Volume 2 painters (defined in ScenesVolume1.cpp / ScenesVolume2.cpp).
void PaintAnimals(Scene& s);
void PaintCity(Scene& s);
void PaintNature(Scene& s);
void PaintEgypt(Scene& s);
void PaintOcean(Scene& s);
void PaintHistory(Scene& s);
void PaintWildWest(Scene& s);
void PaintMyths(Scene& s);
void PaintModernTimes(Scene& s);
void PaintSports(Scene& s);
void PaintWorkingPeople(Scene& s);
void PaintPlaces(Scene& s);

}  // namespace tavro::media
