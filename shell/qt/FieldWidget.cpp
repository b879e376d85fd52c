#include "shell/qt/FieldWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "shell/qt/QtHost.h"
#include "uikit/Pictures.h"
#include "uikit/StandIns.h"

namespace tavro {

FieldWidget::FieldWidget(Engine& engine, QtHost& host, QWidget* parent) : QWidget(parent), engine_(engine) {
  setFixedSize(kFieldWidth, kFieldHeight);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  go_ = host.Picture(files::kGoIcon);
  goPressed_ = host.Picture(files::kGoPressedIcon);
  if (go_.isNull()) go_ = StandInGo(false);
  if (goPressed_.isNull()) goPressed_ = StandInGo(true);
}

QRect FieldWidget::GoRect() const { return {kGoLeft, kGoTop, kGoSize, kGoSize}; }

void FieldWidget::Invalidate(const std::vector<Rect>& areas) {
  if (areas.empty() || !isVisible()) return;
  QRegion region;
  for (const Rect& area : areas) region += QRect(area.x, area.y, area.width, area.height);
  update(region);
}

void FieldWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The field and the tiles are opaque, so they go to the screen as plain copies.
  const QImage screen = AsOpaqueQImage(engine_.GameScreen);
  const QRegion outside = QRegion(event->rect()) - QRect(QPoint(0, 0), screen.size());
  for (const QRect& grey : outside) painter.fillRect(grey, QColor::fromRgba(kFieldGrey));
  for (const QRect& area : event->region()) painter.drawImage(area.topLeft(), screen, area);
  for (const Sprite& box : engine_.MainBox)
    if (box.visible && box.image > 0)
      painter.drawImage(box.left, box.top, AsOpaqueQImage(engine_.TileImage(box.image)));
  if (engine_.GoButtonVisible) {
    const QImage& go = engine_.GoButtonPressed ? goPressed_ : go_;
    painter.drawImage(GoRect(), go);
  }
}

void FieldWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !engine_.GoButtonVisible || !GoRect().contains(event->position().toPoint()))
    return;
  goHeld_ = true;
  engine_.GoMouseDown();
  emit Changed();
  repaint(GoRect());
}

void FieldWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !goHeld_) return;
  goHeld_ = false;
  engine_.GoMouseUp();
  // A click is a press and a release on the button.
  if (engine_.GoButtonVisible && GoRect().contains(event->position().toPoint())) engine_.PressGo();
  emit Changed();
  update();
}

}  // namespace tavro
