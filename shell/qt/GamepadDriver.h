#pragma once
// Reads game controllers for the main window, as lightly as it can: nothing at
// all unless the window is active and shows a game whose keys are on; then one
// look a second for a controller while none is connected, and a read every
// kReadMs while one is. A press goes through the window's own key handling.

#include <QObject>
#include <QTimer>

#include "input/sdl/Gamepad.h"

namespace tavro {

class Engine;
class MainForm;

class GamepadDriver : public QObject {
  Q_OBJECT

 public:
  GamepadDriver(Engine& engine, MainForm& form);

  static constexpr int kLookMs = 1000;
  static constexpr int kReadMs = 20;

  // For tests: the one timer, and whether a controller is connected.
  const QTimer& Timer() const { return timer_; }
  bool Connected() const { return connected_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The timer follows the window and the game.
  void Follow();
  void Tick();
  bool Wanted() const;

  Engine& engine_;
  MainForm& form_;
  Gamepad pad_;
  QTimer timer_;
  bool reading_ = false;
  bool connected_ = false;
};

}  // namespace tavro
