#include "uikit/WindowSystemWait.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

namespace tavro {

namespace {

using Clock = std::chrono::steady_clock;
constexpr Clock::duration kServeEvery = std::chrono::milliseconds(5);

}  // namespace

// Holds back the window manager's close requests, which would run game code (the
// exit question) in the middle of a wait; each is posted again when the hold ends.
class WindowSystemHold::Filter : public QObject {
 public:
  Filter() { QCoreApplication::instance()->installEventFilter(this); }

  ~Filter() override {
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QObject>& receiver : closes_) {
      if (receiver) QCoreApplication::postEvent(receiver, new QCloseEvent);
    }
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Close && event->spontaneous()) {
      if (std::find(closes_.begin(), closes_.end(), receiver) == closes_.end()) closes_.emplace_back(receiver);
      return true;
    }
    return false;
  }

 private:
  std::vector<QPointer<QObject>> closes_;
};

WindowSystemHold::WindowSystemHold() {
  if (QCoreApplication::instance()) filter_ = std::make_unique<Filter>();
}

WindowSystemHold::~WindowSystemHold() = default;

void WindowSystemHold::Serve() {
  // Timers stay due and tick once when the wait is over, as after any busy wait.
  if (filter_) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

void WaitServingWindowSystem(Clock::duration duration) {
  const Clock::time_point end = Clock::now() + duration;
  WindowSystemHold hold;
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    hold.Serve();
    std::this_thread::sleep_for(std::min(end - Clock::now(), kServeEvery));
  }
}

void WaitServingWindowSystem(const std::function<bool()>& busy) {
  WindowSystemHold hold;
  while (busy()) {
    hold.Serve();
    std::this_thread::sleep_for(kServeEvery);
  }
}

}  // namespace tavro
