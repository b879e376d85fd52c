#pragma once
// The next pair in the status panel: its two tiles side by side, as they will
// fall, box 0 on the left. Empty while no pair is drawn ahead.

#include <array>

#include <QWidget>

namespace tavro {

class Engine;
struct PairDraw;

class NextPairView : public QWidget {
  Q_OBJECT

 public:
  NextPairView(const Engine& engine, QWidget* parent);

  // The tiles to show, or nothing; repaints only when they change.
  void Show(const PairDraw* pair);
  // The tile images shown, 0 for none.
  const std::array<int, 2>& Images() const { return images_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Engine& engine_;
  std::array<int, 2> images_{};
};

}  // namespace tavro
