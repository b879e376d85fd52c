#pragma once
// The field: the engine's GameScreen image 1:1, the two falling boxes above it,
// and the GO button over both. It only reads the model; GO clicks go to the engine.
// The landing marker is painted here, over the image and never into it.

#include <QImage>
#include <QWidget>

class QPainter;

namespace tavro {

class Engine;
class QtHost;

class FieldWidget : public QWidget {
  Q_OBJECT

 public:
  FieldWidget(Engine& engine, QtHost& host, QWidget* parent);

  QRect GoRect() const;

  // The landing marker: faint outlines of the cells where the pair would rest if
  // dropped now.
  void ShowLandingSpot(bool on);
  bool LandingSpotShown() const { return landingSpot_; }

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
};

}  // namespace tavro
