#pragma once
// The game's timed waits on the main thread. A wait sleeps until its deadline
// and meanwhile serves only what the window system needs: exposes and repaints,
// and the window manager's liveness pings. Keys, clicks, the close box, timers
// and socket notifiers wait until it is over, as the game expects.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class QAbstractEventDispatcher;

namespace tavro {

class TimedWait {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the helper thread that wakes the main thread at a wait's deadline.
  TimedWait();
  ~TimedWait();
  TimedWait(const TimedWait&) = delete;
  TimedWait& operator=(const TimedWait&) = delete;

  // Call on the main thread. Returns at `deadline`, not before.
  void Until(Clock::time_point deadline);
  bool Waiting() const { return waiting_; }

 private:
  void WakeAtDeadlines();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Clock::time_point> deadline_;
  QAbstractEventDispatcher* dispatcher_ = nullptr;
  bool stopping_ = false;
  bool waiting_ = false;
  std::thread waker_;
};

}  // namespace tavro
