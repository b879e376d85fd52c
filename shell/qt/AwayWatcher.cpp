#include "shell/qt/AwayWatcher.h"

#include <QEvent>
#include <QGuiApplication>

#include "shell/qt/MainForm.h"
#include "shell/qt/QtHost.h"

namespace tavro {

AwayWatcher::AwayWatcher(Engine& engine, QtHost& host, MainForm& window)
    : QObject(&window), away_(engine), host_(host), window_(window) {
  window_.installEventFilter(this);
  later_.setSingleShot(true);
  later_.setInterval(0);
  connect(&later_, &QTimer::timeout, this, &AwayWatcher::Follow);
  auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!gui) return;
  connect(gui, &QGuiApplication::applicationStateChanged, this, [this] {
    // Inside a timed wait the game is mid-step: it hears of the change when
    // the event loop next runs its timers.
    if (host_.Waiting())
      later_.start();
    else
      Follow();
  });
}

void AwayWatcher::Follow() {
  if (QGuiApplication::applicationState() == Qt::ApplicationActive)
    away_.Back();
  else
    away_.Away(window_.isMinimized());
  window_.Render();
}

bool AwayWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isMinimized()) away_.Minimised();
  return QObject::eventFilter(watched, event);
}

}  // namespace tavro
