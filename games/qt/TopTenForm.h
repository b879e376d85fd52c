#pragma once
// The top-ten form: one entry at a time in large letters, the next every 2.5 s,
// the first place flashing; the close button ends the game after a game over.

#include <array>

#include <QTimer>

#include "uikit/BaseForm.h"

class QLabel;
class QPushButton;

namespace tavro {

class Engine;
class FormServices;
class TopTen;

class TopTenForm : public BaseForm {
  Q_OBJECT

 public:
  TopTenForm(const Engine& engine, TopTen& topTen, const FormServices& services, QWidget* parent);

  // Shows the table's view as it is now.
  void Render() override;
  QLabel* NamesLabel() const { return names_[0]; }
  QLabel* SlotLabel() const { return slot_[0]; }
  QPushButton* CloseButton() const { return close_; }
  QTimer& NameTimer() { return nameTimer_; }

 private:
  TopTen& topTen_;
  std::array<QLabel*, 2> names_{};  // the text, and its black shadow
  std::array<QLabel*, 2> slot_{};
  QPushButton* close_ = nullptr;
  QTimer nameTimer_;
};

}  // namespace tavro
