#pragma once
// The about box: the game's name, version and edition, the program's icon, two
// notice lines and the contact blocks of the maker and the U.K. publisher.
// Only its OK button closes it.

#include "uikit/BaseForm.h"

class QLabel;
class QPushButton;

namespace tavro {

class Engine;
class FormServices;

class AboutForm : public BaseForm {
  Q_OBJECT

 public:
  AboutForm(const Engine& engine, const FormServices& services, QWidget* parent);

  QPushButton* OkButton() const { return ok_; }
  QLabel* Label(const char* name) const;

 private:
  QPushButton* ok_;
};

}  // namespace tavro
