#pragma once
// The game-over screen: a borderless picture with an OK button.

#include "uikit/BaseForm.h"

class QPushButton;

namespace tavro {

class Engine;
class FormServices;
class GameOverScreen;

class OverForm : public BaseForm {
  Q_OBJECT

 public:
  // The main window behind the screen is shown afresh, through `services`, once
  // the play buttons are hidden, and repainted whole when the screen closes.
  OverForm(const Engine& engine, GameOverScreen& screen, const FormServices& services, QWidget* parent);
  QPushButton* OkButton() const { return ok_; }

 private:
  QPushButton* ok_;
};

}  // namespace tavro
