#pragma once
// Game controllers as a second keyboard. Every controller that SDL's
// game-controller database knows is taken as it is plugged in, with no set-up:
// the D-pad or the left stick move (left, right) and step down, A (the south
// button) turns, B (east) drops, and Start presses GO or, in play, pauses. Each
// becomes the virtual-key code of its key and goes to the game's key handler, so
// every rule of the keys holds for a controller too. The menus stay on the
// keyboard and mouse.
//
// Nothing here runs by itself: the caller decides when to look for controllers
// and when to read them. SDL's event queue is not used, so reading costs no more
// than the controllers' own state.

#include <chrono>
#include <functional>
#include <memory>

namespace tavro {

class Gamepad {
 public:
  using Clock = std::chrono::steady_clock;

  // `keyDown` receives each key press. `goShowing` tells what Start is now: Enter
  // while GO shows, otherwise the pause key "P".
  Gamepad(std::function<void(int)> keyDown, std::function<bool()> goShowing);
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  // False when SDL's game-controller subsystem did not start; then no controller
  // is ever found.
  bool Available() const;
  // Takes the controllers plugged in since the last look and lets go of those
  // pulled out. True while at least one is connected.
  bool Scan();
  // Scans, reads every connected controller and presses the key of each control
  // pressed since the last read. A direction held past the keyboard's delay repeats
  // at the keyboard's rate. True while at least one controller is connected.
  bool Poll(Clock::time_point now);
  // Reading starts again after a pause: whatever is held now counts as held
  // already, so it presses nothing until it is let go and pressed again.
  void Resync();

  // The keyboard's usual auto-repeat.
  static constexpr std::chrono::milliseconds kRepeatDelay{500};
  static constexpr std::chrono::milliseconds kRepeatInterval{33};  // about 30 a second

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
  std::function<void(int)> keyDown_;
  std::function<bool()> goShowing_;
};

}  // namespace tavro
