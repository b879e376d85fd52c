/*
 * Turns each quit signal into one byte on a non-blocking pipe and one post of a semaphore. The
 * event loop watches ReadFd and drains it with Take, while a detached thread waits on the
 * semaphore, sleeps for the grace period, removes the registered folders and ends the process with
 * status 0. Until Install has made the pipe, both ends are -1, so Take returns 0. The folder list
 * is shared by both threads and guarded by one mutex.
 */
#include "shell/QuitSignals.h"

#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <semaphore.h>
#include <unistd.h>

namespace tavro {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Stay -1 until MakePipe succeeds; Take tests the read end against this.
int pipeEnds[2] = {-1, -1};
sem_t requested;

std::mutex foldersLock;
std::vector<std::filesystem::path>& Folders() {
  static auto* folders = new std::vector<std::filesystem::path>;  // never destroyed: used at the very end
  return *folders;
}

// Only async-signal-safe calls here: a write and a semaphore post.
void OnSignal(int number) {
  // The handler can interrupt code that is about to read errno, which write might change.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  // With the pipe non-blocking, a full pipe makes this write fail rather than block inside the
  // handler; the post below still happens.
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
  sem_post(&requested);
  errno = saved;
}

void LastResort(std::chrono::milliseconds grace) {
  // sem_wait returns non-zero when a signal interrupts it, so it waits again until a real post
  // arrives.
  while (sem_wait(&requested) != 0) {
  }
  std::this_thread::sleep_for(grace);
  QuitSignals::RemoveFolders();
  // _exit skips destructors and atexit handlers, which is why the folders are removed just before
  // it.
  _exit(0);
}

bool MakePipe() {
  if (pipe(pipeEnds) != 0) return false;
  for (int end : pipeEnds) {
    fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    fcntl(end, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

}  // namespace

bool QuitSignals::Install(std::chrono::milliseconds grace) {
  // The function-local static runs the lambda once; every later call returns its first result and
  // ignores its own grace.
  static const bool installed = [grace] {
    if (!MakePipe() || sem_init(&requested, 0, 0) != 0) return false;
    std::thread(LastResort, grace).detach();
    for (int number : kSignals) {
      struct sigaction previous {};
      sigaction(number, nullptr, &previous);
      // A signal that was ignored on entry, as under nohup, keeps being ignored.
      if (previous.sa_handler == SIG_IGN) continue;
      struct sigaction action {};
      action.sa_handler = OnSignal;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_RESTART;
      sigaction(number, &action, nullptr);
    }
    return true;
  }();
  return installed;
}

int QuitSignals::ReadFd() { return pipeEnds[0]; }

void QuitSignals::RemoveAtQuit(const std::filesystem::path& folder) {
  const std::lock_guard lock(foldersLock);
  Folders().push_back(folder);
}

void QuitSignals::Forget(const std::filesystem::path& folder) {
  const std::lock_guard lock(foldersLock);
  std::erase(Folders(), folder);
}

void QuitSignals::RemoveFolders() {
  const std::lock_guard lock(foldersLock);
  for (const auto& folder : Folders()) {
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, so one folder that cannot be
    // removed does not stop the rest.
    std::filesystem::remove_all(folder, error);
  }
  Folders().clear();
}

int QuitSignals::Take() {
  // Reads one byte at a time until the empty non-blocking pipe fails the read. With SIGINT then
  // SIGTERM queued, only SIGTERM's number is returned.
  int last = 0;
  unsigned char byte = 0;
  while (pipeEnds[0] >= 0 && read(pipeEnds[0], &byte, 1) == 1) last = byte;
  return last;
}

}  // namespace tavro
