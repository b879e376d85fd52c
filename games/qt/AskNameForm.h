#pragma once
// The name form: a score reached the top ten; there is no way out but a name.

#include "uikit/BaseForm.h"

class QLineEdit;
class QPushButton;

namespace tavro {

class TopTen;

class AskNameForm : public BaseForm {
  Q_OBJECT

 public:
  AskNameForm(TopTen& topTen, QWidget* parent);

  QLineEdit* NameBox() const { return text1_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Ok();

  TopTen& topTen_;
  QLineEdit* text1_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tavro
