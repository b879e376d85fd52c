#pragma once
// The game-over screen: a borderless picture with an OK button.

#include "uikit/BaseForm.h"

class QPushButton;

namespace tavro {

class Engine;
class GameOverScreen;
class FormServices;

class OverForm : public BaseForm {
  Q_OBJECT

 public:
  OverForm(const Engine& engine, GameOverScreen& screen, const FormServices& services, QWidget* parent);
  QPushButton* OkButton() const { return ok_; }

 private:
  QPushButton* ok_;
};

}  // namespace tavro
