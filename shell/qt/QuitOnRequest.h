#pragma once
// Ends the program when the desktop asks it to: a termination signal (see
// shell/QuitSignals.h) or the end of the session at logout. Nothing is asked;
// `end` runs from the event loop, so no step of the game is cut in half.

#include <chrono>
#include <functional>

#include <QObject>

class QSocketNotifier;

namespace tavro {

class QuitOnRequest : public QObject {
  Q_OBJECT

 public:
  // `end` must not return to the event loop's caller: it ends the process.
  explicit QuitOnRequest(std::function<void()> end,
                         std::chrono::milliseconds grace = std::chrono::milliseconds(500),
                         QObject* parent = nullptr);

 private:
  void Requested();

  std::function<void()> end_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tavro
