// The large pictures: the theme form, the title, the backdrop around the field,
// the intro, the theme-completed, game-over, start-up and top-ten pictures.

#include <array>
#include <cmath>

#include "content/VolumeContent.h"
#include "engine/GameTables.h"
#include "tools/mediagen/pictures/Artwork.h"
#include "tools/mediagen/pictures/Pictures.h"
#include "tools/mediagen/pictures/ThemeArt.h"
#include "tools/mediagen/scenes/Shapes.h"

namespace tavro::media {

namespace {

// The size of the full-window pictures: the theme form, the backdrop, the title, the logo and the
// top-ten picture.
constexpr int kFormWidth = 646;
constexpr int kFormHeight = 488;

// The click areas of the theme form, in pixels: themes 1-3 down the left, 4-6 down the right.
constexpr int kPaneWidth = 201;
constexpr int kPaneHeight = 119;
// Indexed by column, then by row: theme 5 is column 1, row 1, so its pane's top left is (404,
// 161).
constexpr std::array<int, 2> kPaneLefts = {33, 404};
constexpr std::array<int, 3> kPaneTops = {14, 161, 307};

// The theme name is a byte sequence read as UTF-8; its length is narrowed to int for QString.
QString Name(const VolumeContent& volume, int theme) {
  const auto name = volume.Theme(theme).name;
  return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

// A deep night-blue backdrop with a soft light in the middle.
void DeepBackdrop(QPainter& p, const QRectF& area, const QPointF& light, const QColor& centre, const QColor& edge) {
  // The radius is 0.6 of the diagonal, about 486 for the 646 x 488 form, so the colour changes
  // slowly across the picture.
  QRadialGradient g(light, std::hypot(area.width(), area.height()) * 0.6);
  g.setColorAt(0, centre);
  g.setColorAt(1, edge);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(area);
}

// Faint letters pressed into the backdrop, like a watermark.
void LetterWatermark(QPainter& p, Rng& rng, const QRectF& area, const QColor& colour, double size) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const QFont font = SansBold(size);
  p.save();
  p.setPen(Qt::NoPen);
  // Rows are 1.5 * size apart and letters 1.6 * size apart, each row starting at a random offset;
  // both loops run one size past the area so letters straddle its edges.
  for (double y = area.top() + size; y < area.bottom() + size; y += size * 1.5) {
    for (double x = area.left() + rng.Range(0, size); x < area.right() + size; x += size * 1.6) {
      // Every letter takes two draws from rng, so how many draws are used depends on the area and
      // the size, which shifts anything drawn later from the same generator.
      const QString letter = letters.mid(rng.Int(0, 25), 1);
      const QPainterPath glyph = TextPath(letter, font, QPointF(x, y));
      // A black copy one pixel down and right, with the colour's own alpha, sits under each letter
      // to give the pressed-in look.
      p.setBrush(WithAlpha(QColor(0, 0, 0), colour.alpha()));
      p.drawPath(glyph.translated(1, 1));
      p.setBrush(colour);
      p.drawPath(glyph);
    }
  }
  p.restore();
}

// A bevelled gold frame of `width` around `inner`, with a soft shadow.
void GoldFrame(QPainter& p, const QRectF& inner, double width) {
  // The odd-even fill leaves the inner rectangle as a hole, so only the ring is filled and
  // shadowed.
  const QRectF outer = inner.adjusted(-width, -width, width, width);
  QPainterPath ring;
  ring.addRect(outer);
  ring.addRect(inner);
  ring.setFillRule(Qt::OddEvenFill);
  DropShadow(p, ring, QPointF(3, 4), 3, QColor(0, 0, 0, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(outer.top(), outer.bottom(), {QColor(255, 236, 150), QColor(214, 160, 50), QColor(150, 100, 20)}));
  p.drawPath(ring);
  Bevel(p, outer, 2, QColor(255, 250, 210), QColor(100, 60, 10));
  // The inner bevel uses the colours swapped and sits 2 pixels outside inner, so the frame's
  // inside edge looks sunk toward the picture.
  Bevel(p, inner.adjusted(-2, -2, 2, 2), 2, QColor(100, 60, 10), QColor(255, 250, 210));
}

// A sunken panel: where a window shows a control, the backdrop looks carved out for it.
void Recess(QPainter& p, const QRectF& r, double width) {
  // A dark translucent base, with a bevel whose shades are swapped so the top and left edges are
  // the dark ones.
  const QRectF outer = r.adjusted(-width, -width, width, width);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRect(outer);
  Bevel(p, outer, width, QColor(0, 0, 20, 160), QColor(160, 180, 255, 110));
}

// Each sparkle takes three draws (x, y and size); its glow is three times the star's outer radius.
void Sparkles(QPainter& p, Rng& rng, const QRectF& area, int count, const QColor& colour) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
    const double r = rng.Range(2, 6);
    Glow(p, at, r * 3, WithAlpha(colour, 90));
    p.setBrush(WithAlpha(colour, 230));
    p.drawPath(Star(at, r, r * 0.3, 4));
  }
}

}  // namespace

QImage MakeThemeForm(const VolumeContent& volume) {
  QImage image = NewImage(kFormWidth, kFormHeight);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(0, 0, kFormWidth, kFormHeight);
  DeepBackdrop(p, area, QPointF(323, 230), QColor(40, 60, 170), QColor(6, 8, 60));
  // The volume number is in the seed, so the two volumes get different watermarks.
  Rng rng(31 + static_cast<std::uint64_t>(volume.number));
  LetterWatermark(p, rng, area, QColor(120, 150, 255, 13), 30);
  // The middle band stays calm: it carries the hover line and the presentation picture.
  QRadialGradient calm(QPointF(320, 225), 170);
  calm.setColorAt(0, QColor(20, 30, 110, 200));
  calm.setColorAt(1, QColor(20, 30, 110, 0));
  p.setBrush(calm);
  p.drawRect(area);
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    // Themes 1 to 3 fill column 0 and 4 to 6 fill column 1: theme 4 is column 1, row 0.
    const int column = (theme - 1) / 3;
    const int row = (theme - 1) % 3;
    const QRectF pane(kPaneLefts[static_cast<std::size_t>(column)], kPaneTops[static_cast<std::size_t>(row)], kPaneWidth,
                      kPaneHeight);
    GoldFrame(p, pane, 6);
    // The scene is drawn at the pane's exact size and captioned before it is placed inside the
    // gold frame.
    QImage art = PresentationScene(SceneIndex(volume, theme), kPaneWidth, kPaneHeight);
    ThemeCaption(art, Name(volume, theme));
    p.drawImage(pane.topLeft(), art);
  }
  // The game's name above the middle, small tiles falling below it.
  DrawGameName(p, QPointF(320, 60), 28, volume.number == 2);
  // A fixed seed, separate from the watermark's generator, so the falling tiles are the same for
  // every volume.
  Rng tiles(97);
  FallingTiles(p, tiles, QRectF(262, 340, 116, 130), QRectF(), 5, 12, 16, 0.9);
  return image;
}

QImage MakeGameBackdrop(const VolumeContent& volume) {
  QImage image = NewImage(kFormWidth, kFormHeight);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(0, 0, kFormWidth, kFormHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(0, kFormHeight, {QColor(20, 30, 100), QColor(10, 14, 60), QColor(4, 6, 34)}));
  p.drawRect(area);
  Rng rng(53 + static_cast<std::uint64_t>(volume.number));
  LetterWatermark(p, rng, area, QColor(110, 140, 255, 9), 26);
  // One frame holds the field and the status panel; the buttons sit in carved places.
  const QRectF playArea(135, 8, 379, 344 + 89 - 8);
  p.setBrush(QColor(4, 6, 30));
  p.drawRect(playArea);
  GoldFrame(p, playArea, 5);
  // 36 x 33 recesses, the size of the radio and pause button pictures, one on each side of the
  // frame.
  Recess(p, QRectF(76, 336, 36, 33), 3);
  Recess(p, QRectF(536, 336, 36, 33), 3);
  // Gentle light falls from the top on both margins.
  for (double x : {67.0, 579.0}) {
    QRadialGradient g(QPointF(x, 120), 140);
    g.setColorAt(0, QColor(90, 120, 255, 50));
    g.setColorAt(1, QColor(90, 120, 255, 0));
    p.setBrush(g);
    p.drawRect(area);
  }
  // Both columns draw from one generator, so the right column continues the sequence and differs
  // from the left.
  Rng tiles(11);
  FallingTiles(p, tiles, QRectF(18, 40, 90, 240), QRectF(), 4, 11, 15, 0.75);
  FallingTiles(p, tiles, QRectF(540, 40, 90, 240), QRectF(), 4, 11, 15, 0.75);
  return image;
}

QImage MakeTitle(const VolumeContent& volume) {
  QImage image = NewImage(kFormWidth, kFormHeight);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(0, 0, kFormWidth, kFormHeight);
  const QPointF centre(323, 170);
  Sunburst(p, area, centre, QColor(120, 80, 220), QColor(10, 10, 60), 24, 0.1);
  p.setPen(Qt::NoPen);
  // A dawn horizon of rolling hills.
  p.setBrush(VerticalGradient(300, kFormHeight, {QColor(255, 170, 120, 0), QColor(255, 150, 110, 120)}));
  p.drawRect(QRectF(0, 300, kFormWidth, kFormHeight - 300));
  // Each layer lies 36 pixels lower and is drawn over the one before in a darker colour: layer 0
  // at i = 0 starts at y = 360.
  for (int layer = 0; layer < 3; ++layer) {
    QPainterPath hills;
    hills.moveTo(0, kFormHeight);
    for (int i = 0; i <= 64; ++i) {
      const double x = kFormWidth * i / 64.0;
      const double y = 360 + layer * 36 - 24 * std::sin(i * 0.18 + layer * 2.1) - 12 * std::sin(i * 0.47 + layer);
      hills.lineTo(x, y);
    }
    hills.lineTo(kFormWidth, kFormHeight);
    hills.closeSubpath();
    const QColor colours[] = {QColor(80, 60, 150), QColor(50, 36, 110), QColor(24, 16, 66)};
    p.setBrush(colours[layer]);
    p.drawPath(hills);
  }
  // The sparkles and the tiles share this generator, so changing the sparkle count moves every
  // tile.
  Rng rng(7 + static_cast<std::uint64_t>(volume.number));
  Sparkles(p, rng, QRectF(20, 20, 606, 260), 18, QColor(255, 250, 220));
  FallingTiles(p, rng, QRectF(20, 40, 606, 380), QRectF(90, 90, 466, 260), 14, 13, 22, 0.9);
  // The returned value is used as the bottom of the name: the tagline goes 34 pixels below it.
  const double bottom = DrawGameName(p, centre, 78, volume.number == 2);
  Lettering tagline;
  tagline.font = Font("DejaVu Sans", 21, QFont::Bold, true);
  tagline.fill = QBrush(QColor(255, 255, 255));
  tagline.outline = QColor(30, 10, 80);
  tagline.outlineWidth = 2;
  tagline.shadowOffset = QPointF(2, 2);
  DrawLettering(p, QStringLiteral("Spell it before it lands!"), QPointF(323, bottom + 34), tagline);
  Lettering hint;
  hint.font = Font("DejaVu Sans", 13, QFont::Bold);
  hint.fill = QBrush(QColor(255, 236, 160));
  hint.outline = QColor(20, 10, 50);
  hint.outlineWidth = 1.5;
  hint.shadowOffset = QPointF(1, 1);
  hint.shadowBlur = 1;
  DrawLettering(p, QStringLiteral("New Game: Ctrl+N     Load Game: Ctrl+L"), QPointF(323, 425), hint);
  return image;
}

QImage MakeThemeCompleted(const VolumeContent& volume) {
  QImage image = NewImage(kFieldWidth, kFieldHeight);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(0, 0, kFieldWidth, kFieldHeight);
  Sunburst(p, area, QPointF(189, 170), QColor(255, 200, 80), QColor(170, 30, 90), 20, 0.16);
  Rng rng(211 + static_cast<std::uint64_t>(volume.number));
  // Fireworks.
  const QColor bursts[] = {QColor(255, 255, 140), QColor(140, 255, 255), QColor(255, 150, 255), QColor(180, 255, 140)};
  for (int i = 0; i < 6; ++i) {
    // The bursts stay in the top part, y 30 to 130, above the cup; the colours repeat every four
    // bursts.
    const QPointF c(rng.Range(30, 348), rng.Range(30, 130));
    const double r = rng.Range(22, 40);
    const QColor colour = bursts[i % 4];
    for (int k = 0; k < 16; ++k) {
      // Sixteen rays 22.5 degrees apart, each turned by up to 0.2 radians so the bursts look less
      // regular.
      const double a = k * M_PI / 8 + rng.Range(0, 0.2);
      const QPointF end = c + QPointF(std::cos(a), std::sin(a)) * r;
      QLinearGradient g(c, end);
      g.setColorAt(0, WithAlpha(colour, 0));
      g.setColorAt(1, colour);
      p.setPen(QPen(QBrush(g), 2, Qt::SolidLine, Qt::RoundCap));
      // Rays start 30% of the way out and fade in toward the end, leaving the burst's centre
      // empty.
      p.drawLine(c + (end - c) * 0.3, end);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255));
      p.drawEllipse(end, 1.5, 1.5);
    }
  }
  // The cup on its plinth.
  const QPointF base(189, 262);
  const double h = 130;
  const Shape cup = Trophy(base, h);
  QPainterPath whole;
  // The shadow is cast from the union of all the parts, so the cup and the plinth throw one
  // shadow.
  for (const QPainterPath& part : cup.parts) whole = whole.united(part);
  DropShadow(p, whole, QPointF(5, 6), 5, QColor(60, 0, 30, 170));
  // A horizontal gold sheen across 0.9 of the cup's height in width, from x 130.5 to 247.5.
  QLinearGradient gold(base.x() - 0.45 * h, 0, base.x() + 0.45 * h, 0);
  gold.setColorAt(0, QColor(150, 96, 10));
  gold.setColorAt(0.35, QColor(255, 246, 170));
  gold.setColorAt(0.55, QColor(240, 190, 60));
  gold.setColorAt(1, QColor(130, 80, 0));
  p.setPen(QPen(QColor(90, 50, 0), 1.5));
  p.setBrush(gold);
  // Parts 0 and 1 are painted gold together; part 2 gets the wood gradient below.
  p.drawPath(cup.parts[0].united(cup.parts[1]));
  QLinearGradient wood(0, base.y() - 0.25 * h, 0, base.y());
  wood.setColorAt(0, QColor(120, 60, 30));
  wood.setColorAt(1, QColor(60, 26, 10));
  p.setBrush(wood);
  p.drawPath(cup.parts[2]);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawPath(Star(QPointF(base.x() - 0.14 * h, base.y() - 0.86 * h), 9, 2.5, 4));
  Lettering title;
  title.font = SansBold(40);
  title.fill = LetterGradient(48, 40, QColor(255, 255, 220), QColor(255, 190, 40));
  title.outline = QColor(100, 20, 40);
  title.outlineWidth = 3;
  DrawLettering(p, QStringLiteral("WELL DONE!"), QPointF(189, 40), title);
  Lettering sub;
  sub.font = SansBold(26);
  sub.fill = LetterGradient(300, 26, QColor(255, 255, 255), QColor(180, 230, 255));
  sub.outline = QColor(60, 10, 60);
  sub.outlineWidth = 2.5;
  DrawLettering(p, QStringLiteral("THEME COMPLETE"), QPointF(189, 300), sub);
  return image;
}

QImage MakeLogo(const VolumeContent& volume) {
  QImage image = NewImage(kFormWidth, kFormHeight, QColor(0, 0, 0));
  QPainter p(&image);
  Prepare(p);
  Rng rng(401 + static_cast<std::uint64_t>(volume.number));
  // Deep space: a nebula and stars.
  for (int i = 0; i < 4; ++i) {
    // Four overlapping glows at random places make the nebula before the stars are drawn over it.
    const QColor colours[] = {QColor(90, 40, 160, 90), QColor(20, 70, 170, 90), QColor(160, 40, 110, 70), QColor(30, 120, 150, 60)};
    Glow(p, QPointF(rng.Range(120, 520), rng.Range(80, 300)), rng.Range(160, 260), colours[i]);
  }
  p.setPen(Qt::NoPen);
  // 260 stars are kept above y 390, inside the top of the band that is darkened later.
  for (int i = 0; i < 260; ++i) {
    const double r = rng.Range(0.4, 1.3);
    p.setBrush(QColor(255, 255, 255, rng.Int(80, 255)));
    p.drawEllipse(QPointF(rng.Range(0, kFormWidth), rng.Range(0, 390)), r, r);
  }
  Sparkles(p, rng, QRectF(30, 20, 586, 340), 10, QColor(200, 220, 255));
  FallingTiles(p, rng, QRectF(30, 30, 586, 330), QRectF(70, 80, 506, 230), 12, 12, 20, 0.85);
  const double bottom = DrawGameName(p, QPointF(323, 170), 84, volume.number == 2);
  Lettering line;
  line.font = Font("DejaVu Sans", 17, QFont::Bold, false);
  line.fill = QBrush(QColor(200, 220, 255));
  line.outline = QColor(0, 0, 40);
  line.outlineWidth = 1.5;
  line.shadowOffset = QPointF(2, 2);
  DrawLettering(p, QStringLiteral("Commercial Version 2.0  \u2022  International Edition"), QPointF(323, bottom + 40), line);
  // The publishers' lines are written over the bottom band: keep it dark.
  p.setBrush(VerticalGradient(370, kFormHeight, {QColor(0, 0, 0, 0), QColor(0, 0, 0, 255)}));
  p.drawRect(QRectF(0, 370, kFormWidth, kFormHeight - 370));
  return image;
}

QImage MakeGameOver() {
  QImage image = NewImage(387, 195);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(0, 0, 387, 195);
  // Bands of colour sweeping across.
  QLinearGradient sweep(0, 0, 387, 195);
  const QColor stops[] = {QColor(255, 60, 120), QColor(255, 150, 40), QColor(255, 230, 60), QColor(80, 220, 120),
                          QColor(40, 160, 255), QColor(160, 80, 255)};
  // Six stops evenly spaced at 0, 0.2, 0.4, 0.6, 0.8 and 1 along the diagonal.
  for (int i = 0; i < 6; ++i) sweep.setColorAt(i / 5.0, stops[i]);
  p.setPen(Qt::NoPen);
  p.setBrush(sweep);
  p.drawRect(area);
  Sunburst(p, area, QPointF(193, 90), QColor(255, 255, 255, 90), QColor(255, 255, 255, 0), 18, 0.18);
  // A fixed seed: the picture takes no volume and is the same every time.
  Rng rng(666);
  // Tiles tumble around the words, clear of the OK button in the bottom right corner.
  FallingTiles(p, rng, QRectF(16, 34, 290, 146), QRectF(14, 50, 359, 78), 7, 13, 19, 0.9);
  // One more tile in the small box at the top right; it continues the same generator.
  FallingTiles(p, rng, QRectF(322, 34, 46, 40), QRectF(14, 50, 359, 78), 1, 13, 19, 0.9);
  Lettering big;
  big.font = SansBold(47);
  big.fill = LetterGradient(88, 50, QColor(255, 255, 120), QColor(255, 60, 20));
  big.outline = QColor(40, 0, 40);
  big.outlineWidth = 4;
  big.shadowOffset = QPointF(4, 5);
  big.shadowBlur = 3;
  big.shadow = QColor(0, 0, 0, 180);
  DrawLettering(p, QStringLiteral("GAME OVER!"), QPointF(193, 88), big);
  // A border of the frame's own colours.
  Bevel(p, area, 3, QColor(255, 255, 255, 200), QColor(60, 0, 60, 200));
  return image;
}

QImage MakeStartup() {
  QImage image = NewImage(203, 119);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(0, 0, 203, 119);
  // Pale enough for the blue and black lines of text written over it.
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(0, 119, {QColor(250, 252, 255), QColor(214, 228, 255)}));
  p.drawRect(area);
  Glow(p, QPointF(180, 84), 60, QColor(150, 180, 255, 90));
  // The tiles are drawn at quarter opacity, so the text over them stays readable.
  p.setOpacity(0.25);
  const QString word = QStringLiteral("TAVRO");
  // Five tiles 17 pixels apart from x 112 to 180, alternately raised by 3; the last argument runs
  // -8, -4, 0, 4, 8 across the word.
  for (int i = 0; i < 5; ++i) BigTile(p, QPointF(112 + i * 17, 80 - (i % 2) * 3), 16, word.mid(i, 1), (i - 2) * 4.0);
  p.setOpacity(1);
  Bevel(p, area, 2, QColor(255, 255, 255), QColor(100, 120, 170));
  return image;
}

QImage MakeTopTenBackground(const VolumeContent& volume) {
  QImage image = NewImage(kFormWidth, kFormHeight);
  QPainter p(&image);
  Prepare(p);
  const QRectF area(0, 0, kFormWidth, kFormHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(VerticalGradient(0, kFormHeight, {QColor(0, 0, 150), QColor(0, 0, 110), QColor(0, 0, 60)}));
  p.drawRect(area);
  // Spotlights from the top on to the rows of names.
  for (double x : {120.0, 520.0}) {
    QPainterPath beam;
    beam.moveTo(x - 10, 0);
    beam.lineTo(x + 10, 0);
    // The beam narrows at the top and widens toward the middle: for x = 120 its foot runs from x
    // 162.4 to 402.4 at y 330.
    beam.lineTo(323 + (x - 323) * 0.2 + 120, 330);
    beam.lineTo(323 + (x - 323) * 0.2 - 120, 330);
    beam.closeSubpath();
    QLinearGradient g(0, 0, 0, 330);
    g.setColorAt(0, QColor(160, 190, 255, 70));
    g.setColorAt(1, QColor(160, 190, 255, 0));
    p.setBrush(g);
    p.drawPath(beam);
  }
  Rng rng(900 + static_cast<std::uint64_t>(volume.number));
  Sparkles(p, rng, QRectF(10, 10, 626, 140), 16, QColor(255, 250, 200));
  // The heading with a laurel of stars.
  Lettering heading;
  heading.font = SerifBold(50);
  heading.fill = LetterGradient(78, 46, QColor(255, 250, 200), QColor(230, 150, 20));
  heading.outline = QColor(60, 20, 0);
  heading.outlineWidth = 3;
  DrawLettering(p, QStringLiteral("TOP TEN"), QPointF(323, 78), heading);
  // An arc of stars under the heading.
  for (int i = 0; i <= 8; ++i) {
    const double a = M_PI * i / 8.0;
    const QPointF at(323 - std::cos(a) * 190, 122 + std::sin(a) * 26);
    p.setBrush(QColor(255, 220, 90));
    p.drawPath(Star(at, i % 2 ? 6 : 8, i % 2 ? 2.6 : 3.4, 5));
  }
  // A gold rule above and below the rows, and the floor of the hall.
  QLinearGradient rule(40, 0, 606, 0);
  rule.setColorAt(0, QColor(255, 210, 80, 0));
  rule.setColorAt(0.5, QColor(255, 210, 80, 220));
  rule.setColorAt(1, QColor(255, 210, 80, 0));
  p.setBrush(rule);
  p.drawRect(QRectF(40, 176, 566, 2));
  p.drawRect(QRectF(40, 312, 566, 2));
  // A fixed seed, so the tiles are the same for both volumes and do not depend on the sparkle
  // draws.
  Rng tiles(77);
  FallingTiles(p, tiles, QRectF(120, 340, 500, 120), QRectF(0, 390, 110, 98), 6, 12, 18, 0.85);
  return image;
}

}  // namespace tavro::media
