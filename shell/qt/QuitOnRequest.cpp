#include "shell/qt/QuitOnRequest.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include "shell/QuitSignals.h"

namespace tavro {

QuitOnRequest::QuitOnRequest(std::function<void()> end, std::chrono::milliseconds grace, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
  if (QuitSignals::Install(grace)) {
    notifier_ = new QSocketNotifier(QuitSignals::ReadFd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      if (QuitSignals::Take() != 0) Requested();
    });
  }
#ifndef QT_NO_SESSIONMANAGER
  // Logging out: there is nothing to save (every file is written when it
  // changes), so the game neither asks nor holds the session up.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
      manager.setRestartHint(QSessionManager::RestartNever);
      Requested();
    });
  }
#endif
}

void QuitOnRequest::Requested() {
  if (end_) end_();
}

}  // namespace tavro
