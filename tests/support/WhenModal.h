#pragma once

// For window tests: a modal window blocks the test in its own event loop, so
// whatever answers it has to be set up before it opens.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace tavro {

// Runs `action` on the modal window of type T as soon as it is the active modal widget.
template <class T>
void WhenModal(std::function<void(T*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      action(modal);
    }
  });
  timer->start();
}

}  // namespace tavro
