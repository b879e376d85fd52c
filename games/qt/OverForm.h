#pragma once
// The game-over screen: a borderless picture with an OK button.

#include <functional>

#include "uikit/BaseForm.h"

class QPushButton;

namespace tavro {

class Engine;
class FormServices;
class GameOverScreen;

// The main window behind the screen: shown afresh once the play buttons are
// hidden, and repainted whole when the screen closes.
struct BehindOverForm {
  std::function<void()> render;
  std::function<void()> repaint;
};

class OverForm : public BaseForm {
  Q_OBJECT

 public:
  OverForm(const Engine& engine, GameOverScreen& screen, const FormServices& services, BehindOverForm mainWindow,
           QWidget* parent);
  QPushButton* OkButton() const { return ok_; }

 private:
  QPushButton* ok_;
};

}  // namespace tavro
