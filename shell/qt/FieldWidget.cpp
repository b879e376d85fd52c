/*
 * Draws the field from the engine's model at a zoom factor. OnScreen multiplies design pixels
 * (kFieldWidth x kFieldHeight) by the zoom, and paintEvent and OnGo divide screen positions back.
 * The engine reports dirty areas in design pixels through Invalidate. paintEvent then copies only
 * those parts of GameScreen through a scaled painter, and draws the landing marker, the boxes and
 * GO over them. marked_ records the cells the marker is on, so a move repaints only the old and
 * new cells. A GO click needs both press and release on the visible button, and Changed is emitted
 * after each.
 */
#include "shell/qt/FieldWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "engine/Engine.h"
#include "engine/LandingSpot.h"
#include "engine/MediaFiles.h"
#include "shell/qt/QtHost.h"
#include "uikit/Pictures.h"
#include "uikit/StandIns.h"

namespace tavro {

FieldWidget::FieldWidget(Engine& engine, QtHost& host, QWidget* parent) : QWidget(parent), engine_(engine) {
  setFixedSize(kFieldWidth, kFieldHeight);
  setFocusPolicy(Qt::NoFocus);
  // Each paint covers every pixel it is given, with grey outside the image, so Qt need not erase
  // the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  go_ = host.Picture(files::kGoIcon);
  goPressed_ = host.Picture(files::kGoPressedIcon);
  if (go_.isNull()) go_ = StandInGo(false);
  if (goPressed_.isNull()) goPressed_ = StandInGo(true);
}

// In design pixels; OnScreen or the painter's scale converts it.
QRect FieldWidget::GoRect() const { return {kGoLeft, kGoTop, kGoSize, kGoSize}; }

void FieldWidget::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // At zoom 2, the widget becomes twice as wide and twice as tall.
  setFixedSize(OnScreen(QRect(0, 0, kFieldWidth, kFieldHeight)).size());
  update();
}

QRect FieldWidget::OnScreen(const QRect& area) const {
  if (zoom_ == 1) return area;
  // toAlignedRect rounds outward: at zoom 1.5, x 1 width 1 spans 1.5 to 3.0 and becomes x 1 width
  // 2.
  return QRectF(area.x() * zoom_, area.y() * zoom_, area.width() * zoom_, area.height() * zoom_).toAlignedRect();
}

bool FieldWidget::OnGo(const QMouseEvent& event) const {
  // At zoom 2, a press at (100, 60) is tested as (50, 30).
  return GoRect().contains((event.position() / zoom_).toPoint());
}

void FieldWidget::Invalidate(const std::vector<Rect>& areas) {
  if (areas.empty() || !isVisible()) return;
  QRegion region;
  for (const Rect& area : areas) region += OnScreen(QRect(area.x, area.y, area.width, area.height));
  update(region);
}

void FieldWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The field and the tiles are opaque, so they go to the screen as plain copies;
  // enlarged, each pixel becomes a block of whole pixels (no smoothing).
  QRegion region = event->region();
  if (zoom_ != 1) {
    QRegion design;
    // Each screen rectangle is divided back and rounded outward, so a design pixel partly inside
    // the dirty area is redrawn whole.
    for (const QRect& area : region)
      design += QRectF(area.x() / zoom_, area.y() / zoom_, area.width() / zoom_, area.height() / zoom_).toAlignedRect();
    region = design;
    painter.scale(zoom_, zoom_);
  }
  const QImage screen = AsOpaqueQImage(engine_.model().GameScreen);
  // The dirty parts that lie beyond the GameScreen image; this is empty when the image covers the
  // field.
  const QRegion outside = QRegion(region.boundingRect()) - QRect(QPoint(0, 0), screen.size());
  for (const QRect& grey : outside) painter.fillRect(grey, QColor::fromRgba(kFieldGrey));
  // Source and target rectangles share coordinates, giving a 1:1 copy that the painter scales.
  for (const QRect& area : region) painter.drawImage(area.topLeft(), screen, area);
  // Painted before the boxes, so a falling box covers the marker.
  if (marked_) PaintLandingSpot(painter);
  // Image 0 means no tile, so nothing is drawn.
  for (const Sprite& box : engine_.model().MainBox)
    if (box.visible && box.image > 0)
      painter.drawImage(box.left, box.top, AsOpaqueQImage(engine_.TileImage(box.image)));
  if (engine_.model().GoButtonVisible) {
    const QImage& go = engine_.model().GoButtonPressed ? goPressed_ : go_;
    painter.drawImage(GoRect(), go);
  }
}

namespace {

QRegion Cells(const std::optional<std::array<Cell, 2>>& cells) {
  QRegion region;
  if (cells)
    for (const Cell& cell : *cells) region += QRect(CellX(cell.column), CellY(cell.row), kCell, kCell);
  return region;
}

}  // namespace

void FieldWidget::ShowLandingSpot(bool on) {
  landingSpot_ = on;
  FollowLandingSpot();
}

void FieldWidget::FollowLandingSpot() {
  std::optional<std::array<Cell, 2>> spot;
  // No marker while GO is showing or the marker is off; spot stays nullopt.
  if (landingSpot_ && !engine_.model().GoButtonVisible) spot = LandingSpot(engine_);
  // Two nullopts, or the same two cells, leave nothing to repaint.
  if (spot == marked_) return;
  QRegion changed;
  for (const QRect& cell : Cells(marked_) + Cells(spot)) changed += OnScreen(cell);
  marked_ = spot;
  // marked_ moves even when hidden, so the next full paint shows the right cells.
  if (isVisible()) update(changed);
}

void FieldWidget::PaintLandingSpot(QPainter& painter) {
  // A light line with a dark one inside it shows on light and dark backgrounds
  // alike, and faintly on both.
  painter.setBrush(Qt::NoBrush);
  for (const Cell& cell : *marked_) {
    const QRect outer(CellX(cell.column), CellY(cell.row), kCell, kCell);
    painter.setPen(QColor(255, 255, 255, 150));
    // A 1-pixel pen draws one pixel beyond the given width and height, so shrinking by one keeps
    // the outline inside the cell; the dark ring sits one pixel further in.
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawRect(outer.adjusted(1, 1, -2, -2));
  }
}

void FieldWidget::mousePressEvent(QMouseEvent* event) {
  // Only a left press on the visible button starts a hold.
  if (event->button() != Qt::LeftButton || !engine_.model().GoButtonVisible || !OnGo(*event))
    return;
  goHeld_ = true;
  engine_.GoMouseDown();
  emit Changed();
  // repaint draws the pressed image at once; update would wait for the event loop.
  repaint(OnScreen(GoRect()));
}

void FieldWidget::mouseReleaseEvent(QMouseEvent* event) {
  // A release with no press on GO is ignored, so dragging onto the button clicks nothing.
  if (event->button() != Qt::LeftButton || !goHeld_) return;
  goHeld_ = false;
  engine_.GoMouseUp();
  // A click is a press and a release on the button.
  if (engine_.model().GoButtonVisible && OnGo(*event)) engine_.PressGo();
  emit Changed();
  // The whole field is updated, since the click may have changed more than the button.
  update();
}

}  // namespace tavro
