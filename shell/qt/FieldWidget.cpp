#include "shell/qt/FieldWidget.h"

#include <QMouseEvent>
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

void FieldWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(kFieldGrey));
  painter.drawImage(0, 0, AsQImage(engine_.GameScreen));
  for (const Sprite& box : engine_.MainBox)
    if (box.visible && box.image > 0) painter.drawImage(box.left, box.top, AsQImage(engine_.TileImage(box.image)));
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
  repaint();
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
