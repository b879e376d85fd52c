/*
 * Builds the borderless game-over dialog: it loads the game-over picture from the host, sizes
 * itself from twip dimensions converted for the parent's screen, and places a default OK button.
 * Construction also runs the engine's game-over load step and re-renders the main window. When the
 * picture is missing, a gradient with the caption is painted at the chosen size. On show the
 * dialog centres itself on its screen, and OK accepts it and repaints the main window.
 */
#include "shell/qt/OverForm.h"

#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "uikit/Fonts.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/QtHost.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

// A diagonal purple-red-yellow gradient with a centred bold caption; the black copy drawn 3 px
// down and to the right gives the white text a shadow.
QImage StandInGameOver(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor(120, 0, 160));
  sky.setColorAt(0.5, QColor(230, 60, 40));
  sky.setColorAt(1, QColor(250, 200, 0));
  painter.fillRect(image.rect(), sky);
  QFont font = SansFont(40, true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect().translated(3, 3), Qt::AlignCenter, "GAME OVER!");
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, "GAME OVER!");
  return image;
}

}  // namespace

OverForm::OverForm(Engine& engine, QtHost& host, QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFont(SansFont(8.25, true));
  const int tpp = TwipsPerPixel(parent ? parent->screen() : nullptr);
  picture_ = host.Picture(files::kGameOver);
  QSize size = ClientSize(5775, 2910, tpp, false, false);
  ok_ = new QPushButton("OK", this);
  ok_->setGeometry(Px(4800, tpp), Px(2400, tpp), Px(855, tpp), Px(375, tpp));
  ok_->setDefault(true);
  // Enter closes the screen; a Space still held from the last drop must not.
  ok_->setFocusPolicy(Qt::NoFocus);

  engine.OverFrmLoad();
  if (MainForm* main = host.mainForm()) main->Render();
  const QString screenText = ScreenSizeText(parent ? parent->screen() : nullptr);
  // The dialog shrinks to 4640 by 2340 twips and moves its button only on these two screen sizes
  // and only with the small start-up layout.
  if ((screenText == "1024 x 768" || screenText == "800 x 600") && engine.StartupWidth == kSmallLayoutWidth) {
    size = ClientSize(4640, 2340, tpp, false, false);
    ok_->move(310, 150);
  }
  if (picture_.isNull()) picture_ = StandInGameOver(size);
  setFixedSize(size);
  connect(ok_, &QPushButton::clicked, this, [this, &host] {
    accept();
    if (MainForm* main = host.mainForm()) main->repaint();
  });
}

void OverForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* where = screen()) {
    const QRect area = where->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void OverForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.drawImage(0, 0, picture_);
}

}  // namespace tavro
