#include "games/qt/DedicationCorner.h"

#include <QMouseEvent>

#include "games/Dedication.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

constexpr int kLeft = 9120, kSide = 495;  // twips

}  // namespace

DedicationCorner::DedicationCorner(QWidget* client, Dedication& dedication) : QWidget(client), dedication_(dedication) {
  setObjectName("Label6");
  const int tpp = TwipsPerPixel(client->screen());
  const int side = Px(kSide, tpp);
  int left = Px(kLeft, tpp);
  // The design's place is the corner at 15 twips per pixel; in the smaller
  // layout it would fall off the window, so the square keeps to the corner.
  if (left >= client->width()) left = client->width() - side;
  setGeometry(left, 0, side, side);
  raise();
}

void DedicationCorner::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) dedication_.Click();
}

}  // namespace tavro
