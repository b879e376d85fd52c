#pragma once
// Faults of the file system that a test can cause without special hardware:
// a disk that fills up, a process that runs without the permissions of root,
// a reader that might hang.

#include <sys/resource.h>

#include <functional>
#include <string>

namespace tavro::testing {

bool RunningAsRoot();

// While it lives, this process cannot make a file longer than `bytes`: a write past
// that fails with EFBIG, as on a full disk (root is bound by it too).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Runs `body` in a forked child and returns what it returns: "" for success,
// otherwise a description of what went wrong. A child that does not finish within
// `seconds` is killed and reported as hung. With `unprivileged`, a child of root
// first becomes the user "nobody", so file permissions hold for it; the caller
// makes the files it needs reachable for that user.
std::string InChild(const std::function<std::string()>& body, int seconds = 10, bool unprivileged = false);

// The user id a child of InChild(..., true) runs as.
unsigned UnprivilegedUser();

}  // namespace tavro::testing
