#pragma once
// The main window's hidden click area: an invisible square in the top-right
// corner of the client area whose clicks go to the dedication counter.

#include <QWidget>

namespace tavro {

class Dedication;

class DedicationCorner : public QWidget {
  Q_OBJECT

 public:
  // Lies on `client`, the main window's client area, above everything on it.
  DedicationCorner(QWidget* client, Dedication& dedication);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Dedication& dedication_;
};

}  // namespace tavro
