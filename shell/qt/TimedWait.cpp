#include "shell/qt/TimedWait.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

namespace tavro {

namespace {

// No timers: a play timer or a form's timer must not tick inside an animation.
constexpr QEventLoop::ProcessEventsFlags kServeWindowSystem = QEventLoop::ExcludeUserInputEvents |
                                                               QEventLoop::ExcludeSocketNotifiers |
                                                               QEventLoop::X11ExcludeTimers |
                                                               QEventLoop::WaitForMoreEvents;

}  // namespace

TimedWait::TimedWait() : waker_([this] { WakeAtDeadlines(); }) {}

TimedWait::~TimedWait() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  waker_.join();
}

void TimedWait::Until(Clock::time_point deadline) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || waiting_) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  waiting_ = true;
  {
    std::lock_guard lock(mutex_);
    dispatcher_ = dispatcher;
    deadline_ = deadline;
  }
  changed_.notify_all();
  // Each pass sleeps until the window system has something or the waker calls.
  while (Clock::now() < deadline) dispatcher->processEvents(kServeWindowSystem);
  {
    std::lock_guard lock(mutex_);
    deadline_.reset();
  }
  changed_.notify_all();
  waiting_ = false;
}

void TimedWait::WakeAtDeadlines() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!deadline_) {
      changed_.wait(lock, [this] { return stopping_ || deadline_; });
      continue;
    }
    const Clock::time_point deadline = *deadline_;
    if (changed_.wait_until(lock, deadline, [&] { return stopping_ || deadline_ != deadline; })) continue;
    dispatcher_->wakeUp();
    // The main thread clears the deadline once it has seen it pass.
    changed_.wait(lock, [&] { return stopping_ || deadline_ != deadline; });
  }
}

}  // namespace tavro
