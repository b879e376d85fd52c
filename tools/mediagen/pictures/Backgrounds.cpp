// The level backgrounds with their framed well, and the theme pictures.

#include <array>

#include "content/VolumeContent.h"
#include "engine/GameTables.h"
#include "tools/mediagen/pictures/Pictures.h"
#include "tools/mediagen/pictures/ThemeArt.h"
#include "tools/mediagen/scenes/Scene.h"

namespace tavro::media {

namespace {

// The well's frame takes a material that suits the theme.
constexpr std::array<QRgb, 12> kFrameColours = {
    0xFF9A6A3A,  // Animals: acacia wood
    0xFF8C98AC,  // City: steel
    0xFF6E5034,  // Nature: dark bark
    0xFFD4AA5A,  // Egypt: gold
    0xFF3C8C96,  // Ocean: sea-green brass
    0xFF9A948A,  // History: stone
    0xFFA0643A,  // Wild West: saddle leather
    0xFFC8A868,  // Myths: temple gold
    0xFF7890B8,  // Modern Times: chrome
    0xFF4C8C5A,  // Sports: turf green
    0xFFD8A828,  // Working People: safety yellow
    0xFFAA7846,  // Places: bronze
};

// The mood each theme is presented in on the theme form.
constexpr std::array<int, 12> kPresentationGroup = {3, 4, 2, 2, 2, 1, 3, 1, 1, 2, 2, 3};

void FrameWell(QImage& image, const Mood& mood, const QColor& material) {
  const QRect well(kWellLeft, kWellTop, kColumns * kCell, kRows * kCell);
  // Soften and darken what lies behind the well, so every tile reads on it.
  Blur(image, well, 5);
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  const QColor deep = Mix(mood.skyTop, QColor(0, 0, 16), 0.55);
  p.setBrush(VerticalGradient(well.top(), well.bottom(), {WithAlpha(deep, 185), WithAlpha(deep, 170), WithAlpha(deep, 195)}));
  p.drawRect(well);
  // A faint grid helps the eye follow the columns.
  p.setBrush(QColor(255, 255, 255, 12));
  for (int c = 1; c < kColumns; ++c) p.drawRect(QRectF(well.left() + c * kCell, well.top(), 1, well.height()));
  for (int r = 1; r < kRows; ++r) p.drawRect(QRectF(well.left(), well.top() + r * kCell, well.width(), 1));
  // Inner shadow along the top and left: the well sits behind the frame.
  QLinearGradient top(0, well.top(), 0, well.top() + 6);
  top.setColorAt(0, QColor(0, 0, 0, 130));
  top.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(top);
  p.drawRect(QRectF(well.left(), well.top(), well.width(), 6));
  QLinearGradient left(well.left(), 0, well.left() + 6, 0);
  left.setColorAt(0, QColor(0, 0, 0, 110));
  left.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(left);
  p.drawRect(QRectF(well.left(), well.top(), 6, well.height()));

  // The frame: eight pixels of bevelled material around the well.
  constexpr int kFrame = 8;
  const QRectF outer = QRectF(well).adjusted(-kFrame, -kFrame, kFrame, kFrame);
  QPainterPath ring;
  ring.addRect(outer);
  ring.addRect(QRectF(well));
  ring.setFillRule(Qt::OddEvenFill);
  DropShadow(p, ring, QPointF(3, 3), 3, QColor(0, 0, 0, 140));
  p.setBrush(VerticalGradient(outer.top(), outer.bottom(), {Shade(material, 1.2), material, Shade(material, 0.8)}));
  p.drawPath(ring);
  const QColor light = Mix(material, QColor(255, 255, 255), 0.6);
  const QColor dark = Shade(material, 0.4);
  Bevel(p, outer, 2, light, dark);
  Bevel(p, QRectF(well).adjusted(-2, -2, 2, 2), 2, dark, light);
  // A fine groove around the middle of the frame.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Shade(material, 0.7), 1));
  p.drawRect(outer.adjusted(4.5, 4.5, -4.5, -4.5));
  p.setPen(QPen(Mix(material, QColor(255, 255, 255), 0.3), 1));
  p.drawRect(outer.adjusted(5.5, 5.5, -5.5, -5.5));
}

}  // namespace

int SceneIndex(const VolumeContent& volume, int theme) { return (volume.number - 1) * kThemeCount + theme - 1; }

QImage ThemeScene(int index, int group, int width, int height) {
  QImage image = NewImage(width, height);
  const Mood mood = GroupMood(group, ThemeWeather(index));
  PaintScene(image, index, mood, 7919u * static_cast<std::uint64_t>(index + 1) + static_cast<std::uint64_t>(group));
  return image;
}

QImage PresentationScene(int index, int width, int height) {
  return ThemeScene(index, kPresentationGroup[static_cast<std::size_t>(index)], width, height);
}

void ThemeCaption(QImage& image, const QString& name) {
  QPainter p(&image);
  Prepare(p);
  const double h = image.height();
  const double w = image.width();
  const double band = h * 0.2;
  const QRectF ribbon(0, h - band, w, band);
  QLinearGradient g(0, ribbon.top(), 0, ribbon.bottom());
  g.setColorAt(0, QColor(0, 0, 30, 0));
  g.setColorAt(0.35, QColor(0, 0, 30, 150));
  g.setColorAt(1, QColor(0, 0, 30, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(ribbon);
  Lettering style;
  style.font = SerifBold(band * 0.62);
  style.fill = LetterGradient(h - band * 0.45, band * 0.6, QColor(255, 250, 210), QColor(255, 196, 60));
  style.outline = QColor(60, 30, 0);
  style.outlineWidth = std::max(1.0, band / 22);
  style.shadowOffset = QPointF(1.5, 1.5);
  style.shadowBlur = 2;
  DrawLettering(p, name.toUpper(), QPointF(w / 2, h - band * 0.45), style);
  // A thin bevel so the picture sits like a framed plate.
  Bevel(p, QRectF(0, 0, w, h), 2, QColor(255, 255, 255, 150), QColor(0, 0, 0, 160));
}

QImage MakeLevelBackground(const VolumeContent& volume, int group, int theme) {
  const int index = SceneIndex(volume, theme);
  QImage image = ThemeScene(index, group, kFieldWidth, kFieldHeight);
  FrameWell(image, GroupMood(group, ThemeWeather(index)), QColor::fromRgb(kFrameColours[static_cast<std::size_t>(index)]));
  return image;
}

QImage MakeThemePicture(const VolumeContent& volume, int theme) {
  QImage image = PresentationScene(SceneIndex(volume, theme), 241, 169);
  ThemeCaption(image, QString::fromUtf8(volume.Theme(theme).name.data(), static_cast<int>(volume.Theme(theme).name.size())));
  return image;
}

}  // namespace tavro::media
