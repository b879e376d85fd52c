#pragma once
// The desktop's requests to end the program (SIGTERM, SIGINT, SIGHUP) turned
// into a byte on a pipe, so the event loop ends the program between two steps
// of the game and never in the middle of one. Should the loop not get to it in
// time (a long timed wait holds it), the process ends on its own with status 0
// after the grace period: every file the game writes is replaced in one rename,
// so even then no file is left half-written.

#include <chrono>
#include <filesystem>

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

  // A private folder of the program's (the help engine's records) that must not
  // outlive it: removed by RemoveFolders, which the grace period's end calls too.
  static void RemoveAtQuit(const std::filesystem::path& folder);
  // The folder was removed in the ordinary way.
  static void Forget(const std::filesystem::path& folder);
  // Removes the folders now; for the ways out that skip destructors.
  static void RemoveFolders();
};

}  // namespace tavro
