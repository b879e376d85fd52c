#pragma once
// The field: the engine's GameScreen image 1:1, the two falling boxes above it,
// and the GO button over both. It only reads the model; GO clicks go to the engine.
// It paints only the areas it is asked to, straight from the engine's pixels.

#include <vector>

#include <QImage>
#include <QWidget>

#include "engine/Image.h"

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

 signals:
  // The engine's model changed through a click here.
  void Changed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Engine& engine_;
  QImage go_;
  QImage goPressed_;
  bool goHeld_ = false;
};

}  // namespace tavro
