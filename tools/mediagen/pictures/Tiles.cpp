// The 37 tile images. Letters are hand-set pixel glyphs with two-pixel strokes,
// which stay crisp at 16 x 16 where a scaled font turns to mush. The special
// tiles differ by shape and symbol, never by colour alone.

#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/GameTables.h"
#include "tools/mediagen/pictures/Paint.h"
#include "tools/mediagen/pictures/Pictures.h"

namespace tavro::media {

namespace {

// Tile edge in pixels; the strip is kTile wide per image, and the bevel and glyph offsets below
// assume exactly 16.
constexpr int kTile = 16;

using Glyph = std::array<std::string_view, 10>;

// A to Z, ten rows each; "X" is ink.
constexpr std::array<Glyph, 26> kLetters = {{
    {"..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX", "XX....XX", "XXXXXXXX", "XXXXXXXX", "XX....XX", "XX....XX", "XX....XX"},
    {"XXXXXXX.", "XXXXXXXX", "XX....XX", "XX....XX", "XXXXXXX.", "XXXXXXX.", "XX....XX", "XX....XX", "XXXXXXXX", "XXXXXXX."},
    {"..XXXXX.", ".XXXXXXX", "XXX...XX", "XX......", "XX......", "XX......", "XX......", "XXX...XX", ".XXXXXXX", "..XXXXX."},
    {"XXXXXX..", "XXXXXXX.", "XX...XXX", "XX....XX", "XX....XX", "XX....XX", "XX....XX", "XX...XXX", "XXXXXXX.", "XXXXXX.."},
    {"XXXXXXXX", "XXXXXXXX", "XX......", "XX......", "XXXXXXX.", "XXXXXXX.", "XX......", "XX......", "XXXXXXXX", "XXXXXXXX"},
    {"XXXXXXXX", "XXXXXXXX", "XX......", "XX......", "XXXXXXX.", "XXXXXXX.", "XX......", "XX......", "XX......", "XX......"},
    {"..XXXXX.", ".XXXXXXX", "XXX...XX", "XX......", "XX..XXXX", "XX..XXXX", "XX....XX", "XXX...XX", ".XXXXXXX", "..XXXXX."},
    {"XX....XX", "XX....XX", "XX....XX", "XX....XX", "XXXXXXXX", "XXXXXXXX", "XX....XX", "XX....XX", "XX....XX", "XX....XX"},
    {"XXXXXX", "XXXXXX", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "XXXXXX", "XXXXXX"},
    {"..XXXXXX", "..XXXXXX", "......XX", "......XX", "......XX", "......XX", "XX....XX", "XXX..XXX", ".XXXXXX.", "..XXXX.."},
    {"XX...XXX", "XX..XXX.", "XX.XXX..", "XXXXX...", "XXXX....", "XXXX....", "XXXXX...", "XX.XXX..", "XX..XXX.", "XX...XXX"},
    {"XX......", "XX......", "XX......", "XX......", "XX......", "XX......", "XX......", "XX......", "XXXXXXXX", "XXXXXXXX"},
    {"XX......XX", "XXX....XXX", "XXXX..XXXX", "XXXXXXXXXX", "XX.XXXX.XX", "XX..XX..XX", "XX......XX", "XX......XX", "XX......XX", "XX......XX"},
    {"XX....XX", "XXX...XX", "XXXX..XX", "XXXX..XX", "XX.XX.XX", "XX.XX.XX", "XX..XXXX", "XX..XXXX", "XX...XXX", "XX....XX"},
    {"..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX", "XX....XX", "XX....XX", "XX....XX", "XXX..XXX", ".XXXXXX.", "..XXXX.."},
    {"XXXXXXX.", "XXXXXXXX", "XX....XX", "XX....XX", "XXXXXXXX", "XXXXXXX.", "XX......", "XX......", "XX......", "XX......"},
    {"..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX", "XX....XX", "XX.XX.XX", "XX..XXXX", "XXX..XX.", ".XXXXXXX", "..XXX.XX"},
    {"XXXXXXX.", "XXXXXXXX", "XX....XX", "XX....XX", "XXXXXXXX", "XXXXXXX.", "XX..XXX.", "XX...XXX", "XX....XX", "XX....XX"},
    {".XXXXXX.", "XXXXXXXX", "XX....XX", "XXX.....", ".XXXXX..", "..XXXXX.", ".....XXX", "XX....XX", "XXXXXXXX", ".XXXXXX."},
    {"XXXXXXXX", "XXXXXXXX", "...XX...", "...XX...", "...XX...", "...XX...", "...XX...", "...XX...", "...XX...", "...XX..."},
    {"XX....XX", "XX....XX", "XX....XX", "XX....XX", "XX....XX", "XX....XX", "XX....XX", "XXX..XXX", ".XXXXXX.", "..XXXX.."},
    {"XX....XX", "XX....XX", "XX....XX", "XX....XX", "XXX..XXX", ".XX..XX.", ".XXXXXX.", "..XXXX..", "..XXXX..", "...XX..."},
    {"XX......XX", "XX......XX", "XX......XX", "XX......XX", "XX..XX..XX", "XX.XXXX.XX", "XXXXXXXXXX", "XXXX..XXXX", "XXX....XXX", "XX......XX"},
    {"XX....XX", "XX....XX", "XXX..XXX", ".XXXXXX.", "..XXXX..", "..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX", "XX....XX"},
    {"XX....XX", "XX....XX", "XXX..XXX", ".XXXXXX.", "..XXXX..", "...XX...", "...XX...", "...XX...", "...XX...", "...XX..."},
    {"XXXXXXXX", "XXXXXXXX", ".....XXX", "....XXX.", "...XXX..", "..XXX...", ".XXX....", "XXX.....", "XXXXXXXX", "XXXXXXXX"},
}};

// The hyphen uses the same letter tile, so it looks like a letter. At 6 columns it centres at left
// (16 - 6) / 2 = 5, and its two inked rows 4 and 5 land on tile rows 7 and 8.
constexpr Glyph kHyphenGlyph = {"......", "......", "......", "......", "XXXXXX", "XXXXXX", "......", "......", "......", "......"};

// The letter tiles: warm ivory faces with navy lettering.
const QColor kFaceTop(255, 246, 212);
const QColor kFaceBottom(238, 206, 132);
const QColor kEdgeLight(255, 255, 246);
const QColor kEdgeLight2(255, 250, 226);
// TileBase puts the Light pair on the top and left and the Dark pair on the bottom and right. The
// unnumbered colour goes on the outermost ring and the "2" colour on the ring just inside.
const QColor kEdgeDark(112, 76, 22);
const QColor kEdgeDark2(182, 140, 66);
const QColor kInk(18, 28, 104);
// Used as the one-pixel drop shadow of each letter, lower right of the ink.
const QColor kInkShadow(196, 160, 92);

// Clips every pixel write to the image, so glyph shadows and bevel lines can be written without
// their own bounds checks.
void Put(QImage& image, int x, int y, const QColor& c) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixelColor(x, y, c);
}

// A square tile with a two-pixel bevel and a vertical face gradient, drawn pixel by pixel.
void TileBase(QImage& tile, const QColor& top, const QColor& bottom, const QColor& light, const QColor& light2,
              const QColor& dark, const QColor& dark2) {
  for (int y = 0; y < kTile; ++y) {
    // The gradient runs from t = 0 at row 2 to t = 1 at row 13, the rows left visible inside the
    // bevel. Rows 0, 1, 14 and 15 get t values outside 0..1, but the bevel loops below overwrite
    // all four rows completely.
    const QColor face = Mix(top, bottom, (y - 2) / 11.0);
    for (int x = 0; x < kTile; ++x) Put(tile, x, y, face);
  }
  // The inner ring is drawn first and the outer ring second. The inner lines run the full 16
  // pixels, so their ends at 0 and 15 would otherwise sit on the outer edge.
  for (int i = 0; i < kTile; ++i) {
    Put(tile, i, 1, light2);
    Put(tile, 1, i, light2);
    Put(tile, i, 14, dark2);
    Put(tile, 14, i, dark2);
  }
  // Within this loop, row 0 and column 0 at i = 15 write light over the dark pixels placed at i =
  // 0. Corners (15,0) and (1,14)-style meeting points are settled by the mitres that follow.
  for (int i = 0; i < kTile; ++i) {
    Put(tile, i, 0, light);
    Put(tile, 0, i, light);
    Put(tile, i, 15, dark);
    Put(tile, 15, i, dark);
  }
  // Mitred corners where light and dark edges meet.
  Put(tile, 15, 0, Mix(light, dark, 0.5));
  // Only the top-right and bottom-left corners join a light edge to a dark one, so only they get
  // the half-and-half mix. The top-left corner stays light and the bottom-right stays dark.
  Put(tile, 0, 15, Mix(light, dark, 0.5));
  Put(tile, 14, 1, Mix(light2, dark2, 0.5));
  Put(tile, 1, 14, Mix(light2, dark2, 0.5));
}

void GlyphOnTile(QImage& tile, const Glyph& glyph, const QColor& ink, const QColor& shadow) {
  const int width = static_cast<int>(glyph[0].size());
  const int left = (kTile - width) / 2;
  const int top = 3;
  // Treats anything outside the glyph as blank, so the shadow pass can look one cell up and left
  // without going out of range.
  auto inked = [&](int gx, int gy) {
    return gx >= 0 && gy >= 0 && gy < 10 && gx < width && glyph[static_cast<std::size_t>(gy)][static_cast<std::size_t>(gx)] == 'X';
  };
  // A blank cell whose upper-left neighbour is inked takes the shadow, giving a shadow offset one
  // pixel down and right. The loops run one past the glyph (gy <= 10, gx <= width) so the shadow
  // can fall below and right of the last row and column. For an 8-wide letter that is tile column
  // 12 and row 13, still inside the bevel.
  for (int gy = 0; gy <= 10; ++gy) {
    for (int gx = 0; gx <= width; ++gx) {
      if (!inked(gx, gy) && inked(gx - 1, gy - 1)) Put(tile, left + gx, top + gy, shadow);
    }
  }
  // Ink never lands on a shadow cell, since the shadow test excludes inked cells.
  for (int gy = 0; gy < 10; ++gy) {
    for (int gx = 0; gx < width; ++gx) {
      if (inked(gx, gy)) Put(tile, left + gx, top + gy, ink);
    }
  }
}

QImage LetterTile(const Glyph& glyph) {
  QImage tile = NewImage(kTile, kTile);
  TileBase(tile, kFaceTop, kFaceBottom, kEdgeLight, kEdgeLight2, kEdgeDark, kEdgeDark2);
  GlyphOnTile(tile, glyph, kInk, kInkShadow);
  return tile;
}

// Special tiles are painted with antialiasing on a pixel-exact base.
QImage Painted(const std::function<void(QImage&, QPainter&)>& draw) {
  // The painter is open on the tile before draw runs, so a draw function can first set exact
  // pixels with TileBase and then paint antialiased shapes over them.
  QImage tile = NewImage(kTile, kTile);
  QPainter p(&tile);
  Prepare(p);
  draw(tile, p);
  return tile;
}

// Derives a whole bevel from one edge colour. The outer and inner light edges are 80% and 45% of
// the way to white, and the dark edges use Shade with 0.35 outside and 0.65 inside.
void PlainBase(QImage& tile, const QColor& top, const QColor& bottom, const QColor& edge) {
  TileBase(tile, top, bottom, Mix(edge, QColor(255, 255, 255), 0.8), Mix(edge, QColor(255, 255, 255), 0.45),
           Shade(edge, 0.35), Shade(edge, 0.65));
}

// 27: a glass pane: pale and clear, with bright diagonal glints.
QImage GlassTile() {
  return Painted([](QImage& t, QPainter& p) {
    TileBase(t, QColor(214, 246, 255), QColor(132, 196, 226), QColor(255, 255, 255), QColor(236, 252, 255),
             QColor(44, 92, 128), QColor(96, 150, 186));
    // The three glints are translucent white quadrilaterals laid across the diagonal, so the face
    // gradient shows through them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPolygon(QPolygonF{{3, 9}, {9, 3}, {11, 3}, {3, 11}});
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPolygon(QPolygonF{{6, 13}, {13, 6}, {13, 7.5}, {7.5, 13}});
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPolygon(QPolygonF{{3, 5.5}, {5.5, 3}, {6.5, 3}, {3, 6.5}});
  });
}

// 28: the same pane shattered: cracks run out from the point of impact and
// shards have fallen out, showing the dark behind.
QImage ShatteredGlassTile() {
  return Painted([](QImage& t, QPainter& p) {
    TileBase(t, QColor(214, 246, 255), QColor(132, 196, 226), QColor(255, 255, 255), QColor(236, 252, 255),
             QColor(44, 92, 128), QColor(96, 150, 186));
    // The base matches GlassTile colour for colour, so the shattered pane reads as the same pane.
    // The three dark triangles share the impact point (7,7) as their apex.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 36, 60));
    p.drawPolygon(QPolygonF{{7, 7}, {13.5, 4}, {13.5, 9}});
    p.drawPolygon(QPolygonF{{7, 7}, {2.5, 13.5}, {6.5, 13.5}});
    p.drawPolygon(QPolygonF{{7, 7}, {2.5, 2.5}, {5.5, 2.5}});
    p.setPen(QPen(QColor(30, 56, 92), 1.0));
    const QPointF hit(7, 7);
    // The cracks are drawn after the holes, so they run across the edges of the missing shards.
    for (const QPointF& end : {QPointF(14, 13), QPointF(1.5, 8), QPointF(10, 1.5), QPointF(10.5, 14.5)}) {
      p.drawLine(hit, end);
    }
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.drawLine(QPointF(8.5, 10), QPointF(12, 11.5));
    p.drawPoint(QPointF(3.5, 6.5));
  });
}

// 29: lava rock: a dark crust split by glowing veins.
QImage LavaTile() {
  return Painted([](QImage& t, QPainter& p) {
    TileBase(t, QColor(92, 50, 40), QColor(52, 26, 22), QColor(150, 98, 80), QColor(112, 66, 52), QColor(20, 8, 6),
             QColor(36, 16, 12));
    QPainterPath veins;
    veins.moveTo(2, 6);
    veins.lineTo(6, 7.5);
    veins.lineTo(8, 4);
    veins.lineTo(12, 3);
    veins.moveTo(6, 7.5);
    veins.lineTo(8.5, 10.5);
    veins.lineTo(13.5, 9.5);
    veins.moveTo(8.5, 10.5);
    veins.lineTo(6.5, 13.5);
    // No brush, so the open vein path is only stroked and never filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 110, 20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(veins);
    // The same path is stroked twice, a 2.2-wide orange then a 1-wide yellow core, which gives the
    // veins a glowing rim. The round caps and joins keep the branch points smooth.
    p.setPen(QPen(QColor(255, 230, 90), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(veins);
  });
}

// 30: burning lava: flames lick up from a molten pool.
QImage BurningLavaTile() {
  return Painted([](QImage& t, QPainter& p) {
    TileBase(t, QColor(120, 20, 8), QColor(60, 8, 4), QColor(200, 80, 40), QColor(160, 50, 24), QColor(30, 0, 0),
             QColor(50, 6, 2));
    // Each flame is a closed teardrop. It starts at the left of its base, curves up to the tip at
    // (x, base - height), and comes back down to the right of the base.
    auto flame = [&p](double x, double base, double width, double height, const QColor& outer, const QColor& inner) {
      QPainterPath f;
      f.moveTo(x - width / 2, base);
      f.cubicTo(x - width / 2, base - height * 0.5, x - width * 0.1, base - height * 0.6, x, base - height);
      f.cubicTo(x + width * 0.2, base - height * 0.55, x + width / 2, base - height * 0.5, x + width / 2, base);
      f.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(outer);
      p.drawPath(f);
      // This translate, scale, translate-back sequence scales about the flame's base centre. The
      // inner flame therefore keeps the same base point and is 55% as wide and 60% as tall.
      QTransform shrink;
      shrink.translate(x, base);
      shrink.scale(0.55, 0.6);
      shrink.translate(-x, -base);
      p.setBrush(inner);
      p.drawPath(shrink.map(f));
    };
    // The two side flames come first and the tallest, middle flame last, so it overlaps them.
    flame(4.5, 14, 6, 10, QColor(255, 96, 0), QColor(255, 220, 60));
    flame(11, 14, 6, 11.5, QColor(255, 96, 0), QColor(255, 220, 60));
    flame(7.8, 14, 6.5, 13, QColor(255, 140, 10), QColor(255, 250, 170));
    // The molten strip spans y 12.5 to 14 and covers the flat bases of all three flames.
    p.setBrush(QColor(255, 200, 40));
    p.drawRect(QRectF(2, 12.5, 12, 1.5));
  });
}

// 31 and 32: the burst that takes a spelled letter away, bright then fading.
QImage BurstTile(bool first) {
  return Painted([first](QImage& t, QPainter& p) {
    // The burst tiles have no bevel; the radial gradient below fills all 16 x 16 pixels.
    Q_UNUSED(t);
    const QPointF c(8, 8);
    QRadialGradient bg(c, 11);
    if (first) {
      bg.setColorAt(0, QColor(255, 255, 255));
      bg.setColorAt(0.35, QColor(255, 240, 120));
      bg.setColorAt(0.8, QColor(255, 120, 20));
      bg.setColorAt(1, QColor(200, 40, 20));
    } else {
      bg.setColorAt(0, QColor(120, 60, 140));
      bg.setColorAt(0.6, QColor(60, 30, 90));
      bg.setColorAt(1, QColor(24, 12, 48));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRect(QRectF(0, 0, 16, 16));
    if (first) {
      // An eight-pointed star.
      QPainterPath star;
      // This makes 16 vertices, π/8 apart, starting straight up. Each even vertex is a point and
      // each odd vertex an inner notch at radius 2.2.
      for (int i = 0; i < 16; ++i) {
        const double angle = i * M_PI / 8 - M_PI / 2;
        // The vertices with i % 4 == 0 (up, right, down, left) reach 7.8. The diagonal points, i =
        // 2, 6, 10 and 14, reach only 5.5.
        const double r = i % 2 == 0 ? (i % 4 == 0 ? 7.8 : 5.5) : 2.2;
        const QPointF pt(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0) star.moveTo(pt); else star.lineTo(pt);
      }
      star.closeSubpath();
      p.setBrush(QColor(255, 255, 255));
      p.drawPath(star);
    } else {
      // Sparks flying out to the corners.
      p.setBrush(QColor(255, 236, 120));
      for (const QPointF& s : {QPointF(2.5, 2.5), QPointF(13.5, 2.5), QPointF(2.5, 13.5), QPointF(13.5, 13.5),
                               QPointF(8, 1.5), QPointF(8, 14.5), QPointF(1.5, 8), QPointF(14.5, 8)}) {
        // The four sparks on the centre lines (x or y equal to 8) are smaller, at radius 1.0, than
        // the four corner sparks at 1.5. The exact comparison works because the coordinates are
        // the literals above.
        const double r = (s.x() == 8 || s.y() == 8) ? 1.0 : 1.5;
        p.drawEllipse(s, r, r);
      }
      p.setBrush(QColor(255, 255, 255));
      p.drawEllipse(c, 1.2, 1.2);
      // A faint ring at radius 4.5 around the white core.
      p.setPen(QPen(QColor(255, 200, 90, 200), 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, 4.5, 4.5);
    }
  });
}

// 33: the scatter bomb: a round black bomb with a lit fuse.
QImage ScatterBombTile() {
  return Painted([](QImage& t, QPainter& p) {
    PlainBase(t, QColor(255, 214, 120), QColor(232, 150, 40), QColor(200, 120, 30));
    // The gradient centre sits one pixel up and left of the body centre (7.5, 9.5), which puts the
    // bright spot toward the top left.
    QRadialGradient body(QPointF(6.5, 8.5), 6.5);
    body.setColorAt(0, QColor(130, 130, 150));
    body.setColorAt(0.45, QColor(40, 40, 52));
    body.setColorAt(1, QColor(8, 8, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(7.5, 9.5), 5.0, 5.0);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(9, 3.5, 3, 2.5));
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(11, 4), QPointF(12.5, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 180));
    p.drawEllipse(QPointF(13, 2), 1.4, 1.4);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(5.5, 7.5), 1.3, 1.0);
  });
}

// 37: the row bomb: a stick of dynamite lying across the tile, arrows at both ends.
QImage RowBombTile() {
  return Painted([](QImage& t, QPainter& p) {
    PlainBase(t, QColor(60, 60, 74), QColor(26, 26, 36), QColor(110, 110, 130));
    p.setPen(Qt::NoPen);
    // The gradient spans y 5.5 to 11.5, exactly the height of the stick drawn next.
    p.setBrush(VerticalGradient(5.5, 11.5, {QColor(255, 170, 150), QColor(240, 60, 44), QColor(176, 20, 20)}));
    p.drawRoundedRect(QRectF(4, 5.5, 8, 6), 1.2, 1.2);
    p.setBrush(QColor(250, 230, 200));
    p.drawRect(QRectF(6.5, 5.5, 1, 6));
    p.drawRect(QRectF(8.5, 5.5, 1, 6));
    p.setBrush(QColor(255, 240, 80));
    // The two yellow triangles point outward, with tips at x 1.5 and 14.5 and bases on the stick
    // ends.
    p.drawPolygon(QPolygonF{{1.5, 8.5}, {3.8, 5.8}, {3.8, 11.2}});
    p.drawPolygon(QPolygonF{{14.5, 8.5}, {12.2, 5.8}, {12.2, 11.2}});
    p.setPen(QPen(QColor(220, 210, 190), 1.0));
    p.drawLine(QPointF(8, 5.5), QPointF(9.5, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200));
    p.drawEllipse(QPointF(10, 2.5), 1.1, 1.1);
  });
}

// 34: the wild tile: a rainbow face with a bold question mark.
QImage WildTile() {
  QImage tile = Painted([](QImage& t, QPainter& p) {
    // The first and last stops use the same red, so the colour wheel closes without a seam where
    // it wraps.
    QConicalGradient rainbow(QPointF(8, 8), 90);
    const QColor hues[] = {QColor(255, 70, 70), QColor(255, 200, 40), QColor(80, 220, 80),
                           QColor(60, 170, 255), QColor(190, 90, 255), QColor(255, 70, 70)};
    for (int i = 0; i < 6; ++i) rainbow.setColorAt(i / 5.0, hues[i]);
    // The black face never shows: the rainbow rectangle (2,2) to (14,14) covers exactly the face
    // inside the two-pixel bevel.
    TileBase(t, QColor(0, 0, 0), QColor(0, 0, 0), QColor(255, 255, 255), QColor(240, 240, 255), QColor(40, 20, 70),
             QColor(90, 60, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(rainbow);
    p.drawRect(QRectF(2, 2, 12, 12));
  });
  static constexpr Glyph kQuestion = {".XXXXX..", "XXXXXXX.", "XX...XX.", ".....XX.", "....XXX.",
                                      "...XXX..", "...XX...", "........", "...XX...", "...XX..."};
  // The question mark is set after Painted returns, pixel-exact like the letters, so it stays
  // crisp on the antialiased rainbow.
  GlyphOnTile(tile, kQuestion, QColor(255, 255, 255), QColor(30, 20, 60));
  return tile;
}

// 35: the eraser: a slanted rubber block with its paper sleeve.
QImage EraserTile() {
  return Painted([](QImage& t, QPainter& p) {
    PlainBase(t, QColor(226, 232, 240), QColor(176, 186, 200), QColor(150, 160, 176));
    // The thin dark outline separates the three faces of the block, which would otherwise blend at
    // 16 pixels.
    p.setPen(QPen(QColor(60, 30, 40), 0.8));
    // The slanted block: a pink rubber end and a blue sleeve, seen from the side.
    p.setBrush(QColor(255, 140, 170));
    p.drawPolygon(QPolygonF{{2.5, 11.5}, {6.5, 4.5}, {9, 4.5}, {5, 11.5}});
    p.setBrush(QColor(40, 90, 210));
    p.drawPolygon(QPolygonF{{5, 11.5}, {9, 4.5}, {13.5, 4.5}, {9.5, 11.5}});
    p.setBrush(QColor(120, 170, 255));
    p.drawPolygon(QPolygonF{{6.5, 4.5}, {13.5, 4.5}, {12.5, 3}, {7.5, 3}});
    p.setPen(Qt::NoPen);
    // Two small crumbs under the rubber end, drawn without an outline.
    p.setBrush(QColor(130, 130, 140));
    p.drawEllipse(QPointF(4, 13.3), 0.8, 0.6);
    p.drawEllipse(QPointF(7, 13.5), 0.7, 0.5);
  });
}

}  // namespace

QImage MakeTiles() {
  // Image n occupies x = 16 (n - 1) to 16 n - 1, so the strip is kTileImageCount tiles wide.
  QImage strip = NewImage(kTile * kTileImageCount, kTile);
  QPainter p(&strip);
  auto place = [&](int image, const QImage& tile) { p.drawImage((image - 1) * kTile, 0, tile); };
  // The letters take images 1 to 26 in the order of kLetters, A first.
  for (int i = 0; i < 26; ++i) place(i + 1, LetterTile(kLetters[static_cast<std::size_t>(i)]));
  // Each special tile goes to the slot given by its game-table image constant.
  place(kImageHyphen, LetterTile(kHyphenGlyph));
  place(kImageGlass, GlassTile());
  place(kImageGlassShattered, ShatteredGlassTile());
  place(kImageLava, LavaTile());
  place(kImageLavaBurning, BurningLavaTile());
  place(kImageClearFrame1, BurstTile(true));
  place(kImageClearFrame2, BurstTile(false));
  place(kImageScatterBomb, ScatterBombTile());
  place(kImageWild, WildTile());
  place(kImageEraser, EraserTile());
  place(kImageRowBomb, RowBombTile());
  return strip;
}

}  // namespace tavro::media
