/*
 * Keeps one timer that either looks for a controller every kLookMs or reads it every kReadMs.
 * Follow starts, retunes or stops it on each render and on activation, state and hide events.
 * Button presses reach the form as key codes through PressKey; the second callback tells the pad
 * whether GO is showing.
 */
#include "shell/qt/GamepadDriver.h"

#include <QEvent>

#include "engine/Engine.h"
#include "shell/qt/MainForm.h"

namespace tavro {

GamepadDriver::GamepadDriver(Engine& engine, MainForm& form)
    : engine_(engine),
      form_(form),
      pad_([this](int code) { form_.PressKey(code); }, [this] { return engine_.model().GoButtonVisible; }) {
  // A coarse timer lets the system batch wakeups; a few milliseconds of drift do not matter here.
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  connect(&form_, &MainForm::Rendered, this, [this] { Follow(); });
  form_.installEventFilter(this);
}

bool GamepadDriver::Wanted() const {
  return pad_.Available() && form_.isActiveWindow() && !form_.isMinimized() && engine_.model().GameScreenVisible &&
         engine_.model().KeyPreview;
}

void GamepadDriver::Follow() {
  if (!Wanted()) {
    timer_.stop();
    reading_ = false;
    return;
  }
  // Only on the first call after becoming wanted: one scan and one resync.
  if (!reading_) {
    reading_ = true;
    connected_ = pad_.Scan();
    pad_.Resync();  // a button held while the game was away presses nothing
  }
  const int interval = connected_ ? kReadMs : kLookMs;
  // Restarting only when needed keeps a running timer's phase.
  if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

void GamepadDriver::Tick() {
  // A false poll marks the controller gone, and Follow then slows to kLookMs scans.
  connected_ = connected_ ? pad_.Poll(Gamepad::Clock::now()) : pad_.Scan();
  Follow();
}

bool GamepadDriver::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::Hide:
      Follow();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tavro
