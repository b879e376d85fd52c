/*
 * Paints the next pair's two tiles from the engine's tile images, left box first; Show keeps their
 * image numbers and repaints only when they differ.
 */
#include "shell/qt/NextPairView.h"

#include <QPainter>

#include "engine/Engine.h"
#include "uikit/Pictures.h"

namespace tavro {

NextPairView::NextPairView(const Engine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
  setFixedSize(2 * kCell, kCell);
  setFocusPolicy(Qt::NoFocus);
}

void NextPairView::Show(const PairDraw* pair) {
  // A null pair becomes {0, 0}, which paintEvent draws as two empty boxes.
  const std::array<int, 2> images = pair ? pair->image : std::array<int, 2>{};
  if (images == images_) return;
  images_ = images;
  update();
}

void NextPairView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int box = 0; box < 2; ++box) {
    const int image = images_[static_cast<std::size_t>(box)];
    if (image > 0) painter.drawImage(box * kCell, 0, AsQImage(engine_.TileImage(image)));
  }
}

}  // namespace tavro
