#pragma once
// The game's timed waits and sounds played to their end handle no user input,
// yet the program must keep answering the window system meanwhile (repaints,
// exposures, the window manager's liveness pings), or the desktop marks it as
// not responding. While a hold lives, keys and clicks stay queued, timers do not
// tick and close requests are held back; when it ends, a timer that fell due
// ticks once and the rest is delivered from the event loop, as after a busy wait.

#include <chrono>
#include <functional>
#include <memory>

namespace tavro {

class WindowSystemHold {
 public:
  WindowSystemHold();
  ~WindowSystemHold();
  WindowSystemHold(const WindowSystemHold&) = delete;
  WindowSystemHold& operator=(const WindowSystemHold&) = delete;

  // Handles the window system's pending events, leaving user input queued.
  void Serve();

 private:
  class Filter;
  std::unique_ptr<Filter> filter_;
};

// Waits `duration` on a steady clock, serving the window system every few milliseconds.
void WaitServingWindowSystem(std::chrono::steady_clock::duration duration);
// Waits while `busy` holds, the same way.
void WaitServingWindowSystem(const std::function<bool()>& busy);

}  // namespace tavro
