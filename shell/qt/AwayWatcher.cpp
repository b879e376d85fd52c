#include "shell/qt/AwayWatcher.h"

#include <QEvent>
#include <QGuiApplication>

#include "shell/qt/MainForm.h"

namespace tavro {

AwayWatcher::AwayWatcher(Engine& engine, MainForm& window) : QObject(&window), away_(engine), window_(window) {
  window_.installEventFilter(this);
  auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!gui) return;
  connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive)
      away_.Back();
    else
      away_.Away(window_.isMinimized());
    window_.Render();
  });
}

bool AwayWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isMinimized()) away_.Minimised();
  return QObject::eventFilter(watched, event);
}

}  // namespace tavro
