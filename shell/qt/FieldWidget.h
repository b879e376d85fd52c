#pragma once
// The field: the engine's GameScreen image 1:1, the two falling boxes above it,
// and the GO button over both. It only reads the model; GO clicks go to the engine.
// It paints only the areas it is asked to, straight from the engine's pixels.
// The landing marker is painted here, over the image and never into it.

#include <array>
#include <optional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "engine/Image.h"
#include "engine/LandingSpot.h"

class QPainter;

namespace tavro {

class Engine;
class QtHost;

class FieldWidget : public QWidget {
  Q_OBJECT

 public:
  FieldWidget(Engine& engine, QtHost& host, QWidget* parent);

  QRect GoRect() const;
  // Marks areas of the field (in its own pixels) to be repainted.
  void Invalidate(const std::vector<Rect>& areas);

  // The landing marker: faint outlines of the cells where the pair would rest if
  // dropped now.
  void ShowLandingSpot(bool on);
  bool LandingSpotShown() const { return landingSpot_; }
  // Moves the marker to where the pair would rest now, repainting only the cells
  // it leaves and the cells it takes.
  void FollowLandingSpot();

 signals:
  // The engine's model changed through a click here.
  void Changed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void PaintLandingSpot(QPainter& painter);
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Engine& engine_;
  QImage go_;
  QImage goPressed_;
  bool goHeld_ = false;
  bool landingSpot_ = false;
  std::optional<std::array<Cell, 2>> marked_;  // the cells the marker is painted on
};

}  // namespace tavro
