#pragma once
// The desktop's requests to end the program (SIGTERM, SIGINT, SIGHUP) turned
// into a byte on a pipe, so the event loop ends the program between two steps
// of the game and never in the middle of one. Should the loop not get to it in
// time (a long timed wait holds it), the process ends on its own with status 0
// after the grace period: every file the game writes is replaced in one rename,
// so even then no file is left half-written.

#include <chrono>

namespace tavro {

class QuitSignals {
 public:
  // Installs the handlers once per process; a signal the parent process told us
  // to ignore (nohup) stays ignored. False when the pipe could not be made.
  static bool Install(std::chrono::milliseconds grace);

  // The end of the pipe to watch: readable once a request has come.
  static int ReadFd();

  // Empties the pipe; the last signal that came, or 0 when none had.
  static int Take();
};

}  // namespace tavro
