#pragma once
// The name form: a score reached the top ten; there is no way out but a name.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tavro {

class Engine;

class AskNameForm : public QDialog {
  Q_OBJECT

 public:
  AskNameForm(Engine& engine, QWidget* parent);

  QLineEdit* NameBox() const { return text1_; }
  QPushButton* OkButton() const { return ok_; }

 public slots:
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Ok();

  Engine& engine_;
  QLineEdit* text1_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool named_ = false;
};

}  // namespace tavro
