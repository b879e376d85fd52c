#pragma once
// The top-ten form: one entry at a time in large letters, the next every 2.5 s,
// the first place flashing; the close button ends the game after a game over.

#include <array>

#include <QDialog>
#include <QImage>
#include <QTimer>

class QLabel;
class QPushButton;

namespace tavro {

class Engine;
class QtHost;

class TopTenForm : public QDialog {
  Q_OBJECT

 public:
  TopTenForm(Engine& engine, QtHost& host, QWidget* parent);
  ~TopTenForm() override;

  // Shows the engine's view of the table.
  void Render();
  QLabel* NamesLabel() const { return names_[0]; }
  QLabel* SlotLabel() const { return slot_[0]; }
  QPushButton* CloseButton() const { return close_; }
  QTimer& NameTimer() { return nameTimer_; }

 public slots:
  void reject() override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Engine& engine_;
  QtHost& host_;
  QImage picture_;
  std::array<QLabel*, 2> names_{};  // the text, and its black shadow
  std::array<QLabel*, 2> slot_{};
  QPushButton* close_ = nullptr;
  QTimer nameTimer_;
  bool closed_ = false;
};

}  // namespace tavro
