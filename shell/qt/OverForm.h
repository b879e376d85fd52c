#pragma once
// The game-over screen: a borderless picture with an OK button.

#include <QDialog>
#include <QImage>

class QPushButton;

namespace tavro {

class Engine;
class QtHost;

class OverForm : public QDialog {
  Q_OBJECT

 public:
  OverForm(Engine& engine, QtHost& host, QWidget* parent);
  QPushButton* OkButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent* event) override;

 private:
  QImage picture_;
  QPushButton* ok_;
};

}  // namespace tavro
