#include "base/Files.h"

#include "base/LetterCase.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char ToCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c && c != 0) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    if (b >= 0x80 && b <= 0x9F) {
      char32_t c = kHighControls[b - 0x80];
      AppendUtf8(out, c ? c : U'?');
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

namespace {

// The character at `i`, moving `i` past it; false (moving one byte) for a byte
// that starts no well-formed character.
bool NextCharacter(std::string_view text, std::size_t& i, char32_t& character) {
  const unsigned char b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) {
    character = b;
    ++i;
    return true;
  }
  // A malformed sequence is one "?" per byte and swallows nothing after it, and
  // an overlong form never passes for the character it spells: bytes that are
  // not UTF-8 never become a line end or a quote in a file.
  int extra = 0;
    char32_t c = 0, least = 0;
    if (b >= 0xC2 && b <= 0xDF) { extra = 1; c = b & 0x1F; least = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { extra = 2; c = b & 0x0F; least = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { extra = 3; c = b & 0x07; least = 0x10000; }
    bool whole = extra > 0 && i + extra < text.size();
    for (int k = 1; whole && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) whole = false;
      else c = (c << 6) | (next & 0x3F);
    }
  if (!whole || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return false;
  }
  character = c;
  i += 1 + extra;
  return true;
}

// The letters of Windows-1252 that are a base letter with one combining mark.
struct Composed {
  char32_t base, mark, letter;
};
constexpr Composed kComposed[] = {
    {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2}, {'A', 0x303, 0xC3}, {'A', 0x308, 0xC4},
    {'A', 0x30A, 0xC5}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8}, {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA},
    {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC}, {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
    {'N', 0x303, 0xD1}, {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3}, {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5},
    {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB}, {'U', 0x308, 0xDC},
    {'Y', 0x301, 0xDD}, {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3},
    {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5}, {'c', 0x327, 0xE7}, {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9},
    {'e', 0x302, 0xEA}, {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC}, {'i', 0x301, 0xED}, {'i', 0x302, 0xEE},
    {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1}, {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4},
    {'o', 0x303, 0xF5}, {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9}, {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB},
    {'u', 0x308, 0xFC}, {'y', 0x301, 0xFD}, {'y', 0x308, 0xFF}, {'S', 0x30C, 0x160}, {'s', 0x30C, 0x161},
    {'Y', 0x308, 0x178}, {'Z', 0x30C, 0x17D}, {'z', 0x30C, 0x17E},
};

}  // namespace

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    out += NextCharacter(text, i, c) ? ToCp1252(c) : '?';
  }
  return out;
}

bool FitsCp1252(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    if (!NextCharacter(text, i, c)) return false;
    if (c == U'?') continue;
    if (ToCp1252(c) == '?') return false;
  }
  return true;
}

std::string ComposeForCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    if (!NextCharacter(text, i, c)) {
      out += text[start];
      continue;
    }
    std::size_t next = i;
    char32_t mark = 0;
    if (next < text.size() && NextCharacter(text, next, mark)) {
      bool composed = false;
      for (const Composed& entry : kComposed)
        if (entry.base == c && entry.mark == mark) {
          AppendUtf8(out, entry.letter);
          i = next;
          composed = true;
          break;
        }
      if (composed) continue;
    }
    out.append(text.substr(start, i - start));
  }
  return out;
}

namespace {

// Stale temporaries are recognised by this shape: "." + name + "." + kTempTag + ".tmp".
constexpr std::size_t kTempTagLength = 6;
constexpr std::string_view kTempSuffix = ".tmp";
// A writer that holds the folder's lock longer than this is not waited for.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockPoll = std::chrono::milliseconds(10);
constexpr int kMaxSymlinks = 40;
constexpr std::size_t kReadChunk = 64 * 1024;

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now (and takes `fd` instead); false when the close reports an error,
  // such as a delayed write error.
  bool Reset(int fd = -1) {
    const int old = fd_;
    fd_ = fd;
    return old < 0 || ::close(old) == 0;
  }

 private:
  int fd_;
};

// 0, or the error that stopped the writing.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The file a chain of symbolic links ends at (the name itself when it is no link);
// nullopt for a loop.
std::optional<std::filesystem::path> FinalTarget(std::filesystem::path file) {
  for (int i = 0; i < kMaxSymlinks; ++i) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error) return std::nullopt;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return std::nullopt;
}

// Waits a bounded time for the folder's writer lock. The lock goes with the
// descriptor, so a killed writer never leaves it held.
bool LockFolder(int folder) {
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kLockPoll);
  }
}

std::string TempTag() {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()) << 32};
  std::string tag;
  for (std::size_t i = 0; i < kTempTagLength; ++i) tag += kLetters[random() % kLetters.size()];
  return tag;
}

std::string TempName(const std::string& file) { return "." + file + "." + TempTag() + std::string(kTempSuffix); }

// Only called under the folder's lock: no live writer has a temporary then.
void RemoveStaleTemporaries(int folder, const std::string& file) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* listing = ::fdopendir(fd);
  if (!listing) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryOf(entry->d_name, file)) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(listing);
}

FileBytes Failed(FileState state) {
  FileBytes result;
  result.state = state;
  return result;
}

FileBytes ReadFileBytesAt(int folder, const char* name, std::size_t maxBytes) {
  // Non-blocking, so a FIFO without a writer cannot hold the game up; only a
  // regular file is then read.
  Descriptor fd(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) return Failed(errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Failed(FileState::Unreadable);

  FileBytes result;
  result.state = FileState::Read;
  const std::size_t expected = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
  result.bytes.reserve(std::min(expected, maxBytes));
  // One byte past the cap tells a file that is longer than it.
  const std::size_t want = maxBytes + 1;
  std::string chunk(std::min(kReadChunk, want), '\0');
  while (result.bytes.size() < want) {
    const std::size_t room = std::min(chunk.size(), want - result.bytes.size());
    const ssize_t n = ::read(fd.get(), chunk.data(), room);
    if (n < 0 && errno == EINTR) continue;
    // A read error part way makes the whole file unreadable, never a short file.
    if (n < 0) return Failed(FileState::Unreadable);
    if (n == 0) break;
    result.bytes.append(chunk.data(), static_cast<std::size_t>(n));
  }
  if (result.bytes.size() > maxBytes) {
    result.bytes.resize(maxBytes);
    result.truncated = true;
  }
  return result;
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& file, std::size_t maxBytes) {
  return ReadFileBytesAt(AT_FDCWD, file.c_str(), maxBytes);
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(Cp1252ToUtf8(line));
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(Cp1252ToUtf8(line));
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += Utf8ToCp1252(line) + "\r\n";
  return bytes;
}

TextFile ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
  FileBytes read = ReadFileBytes(file, maxBytes);
  TextFile text;
  text.state = read.state;
  if (read.state == FileState::Read) text.lines = SplitTextLines(read.bytes);
  return text;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file, std::size_t maxBytes) {
  TextFile text = ReadTextFile(file, maxBytes);
  if (text.state != FileState::Read) return std::nullopt;
  return std::move(text.lines);
}

bool IsTemporaryName(std::string_view name) {
  const std::size_t tail = 1 + kTempTagLength + kTempSuffix.size();
  if (name.size() < 1 + 1 + tail || name.front() != '.') return false;
  const std::string_view file = name.substr(1, name.size() - 1 - tail);
  if (file == "." || file == "..") return false;
  const std::string_view tag = name.substr(name.size() - tail + 1, kTempTagLength);
  for (char c : tag)
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c)) return false;
  return IsTemporaryOf(name, file);
}

int RemoveLeftTemporaries(const std::filesystem::path& folder) {
  Descriptor locked(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!locked.valid() || !LockFolder(locked.get())) return 0;
  const int fd = ::openat(locked.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  DIR* listing = ::fdopendir(fd);
  if (!listing) {
    ::close(fd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(locked.get(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        ::unlinkat(locked.get(), entry->d_name, 0) == 0)
      ++removed;
  }
  ::closedir(listing);
  return removed;
}

bool IsTemporaryOf(std::string_view name, std::string_view file) {
  const std::size_t length = 1 + file.size() + 1 + kTempTagLength + kTempSuffix.size();
  return name.size() == length && name.front() == '.' && name.substr(1, file.size()) == file &&
         name[1 + file.size()] == '.' && name.substr(name.size() - kTempSuffix.size()) == kTempSuffix;
}

namespace {

std::error_code Failure(int error) { return std::error_code(error, std::generic_category()); }

// The folder of a file to be rewritten, opened and locked for writers.
struct LockedFolder {
  Descriptor folder;
  std::string name;  // the file's name in it, links followed
  std::error_code error;
};

void LockFolderOf(const std::filesystem::path& file, LockedFolder& locked) {
  const auto target = FinalTarget(file);
  if (!target) {
    locked.error = Failure(ELOOP);
    return;
  }
  if (!target->has_filename()) {
    locked.error = Failure(EISDIR);
    return;
  }
  locked.name = target->filename().string();
  const std::filesystem::path folderPath = target->has_parent_path() ? target->parent_path() : ".";
  locked.folder.Reset(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!locked.folder.valid()) {
    locked.error = Failure(errno);
    return;
  }
  if (!LockFolder(locked.folder.get())) locked.error = Failure(errno == EWOULDBLOCK ? ETIMEDOUT : errno);
}

// The write itself; the caller holds the folder's lock.
std::error_code WriteLocked(int folder, const std::string& name, std::string_view bytes, NewFile made) {
  RemoveStaleTemporaries(folder, name);

  struct stat old {};
  const bool exists = ::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  // A directory, FIFO or device under the name is never replaced.
  if (exists && !S_ISREG(old.st_mode)) return Failure(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);

  std::string temp;
  Descriptor out;
  for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
    temp = TempName(name);
    out.Reset(::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       made == NewFile::OwnerOnly ? 0600 : 0666));
    if (!out.valid() && errno != EEXIST) return Failure(errno);
  }
  if (!out.valid()) return Failure(EEXIST);

  int error = 0;
  if (exists) {
    // Owner first: changing it may clear the set-id bits that the mode then restores.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      // Only root may give a file away; anyone else's rewrite stays their own.
      const int given = ::fchown(out.get(), old.st_uid, old.st_gid);
      (void)given;
    }
    if (::fchmod(out.get(), old.st_mode & 07777) != 0) error = errno;
  }
  if (!error) error = WriteAll(out.get(), bytes);
  if (!error && ::fsync(out.get()) != 0) error = errno;
  if (!out.Reset() && !error) error = errno;  // a delayed write error
  if (!error && ::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) error = errno;
  if (error) {
    ::unlinkat(folder, temp.c_str(), 0);
    return Failure(error);
  }
  // The rename itself reaches the disk only with the folder.
  if (::fsync(folder) != 0 && errno != EINVAL) return Failure(errno);
  return {};
}

}  // namespace

std::error_code TryWriteFileBytes(const std::filesystem::path& file, std::string_view bytes, NewFile made) {
  LockedFolder locked;
  LockFolderOf(file, locked);
  if (locked.error) return locked.error;
  return WriteLocked(locked.folder.get(), locked.name, bytes, made);
}

std::error_code UpdateFileBytes(const std::filesystem::path& file, std::size_t maxBytes, const FileChange& change) {
  LockedFolder locked;
  LockFolderOf(file, locked);
  if (locked.error) return locked.error;
  // Read through the folder already open, so the file read is the one written.
  const FileBytes now = ReadFileBytesAt(locked.folder.get(), locked.name.c_str(), maxBytes);
  const std::optional<std::string> next = change(now);
  if (!next) return {};
  return WriteLocked(locked.folder.get(), locked.name, *next, NewFile::Shared);
}

bool WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  return !TryWriteFileBytes(file, bytes);
}

bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines, NewFile made) {
  return !TryWriteFileBytes(file, JoinTextLines(lines), made);
}

std::error_code TryWriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                                  NewFile made) {
  return TryWriteFileBytes(file, JoinTextLines(lines), made);
}

std::filesystem::path FindNoCase(const std::filesystem::path& directory, std::string_view name) {
  auto lower = [](std::string_view s) { return AsciiLowerCase(s); };
  std::error_code error;
  if (std::filesystem::exists(directory / name, error)) return directory / name;
  const std::string wanted = lower(name);
  for (const auto& entry : std::filesystem::directory_iterator(directory, error))
    if (lower(entry.path().filename().string()) == wanted) return entry.path();
  return directory / name;
}

std::filesystem::path FindShipped(const std::filesystem::path& directory, std::string_view name) {
  std::error_code error;
  const std::filesystem::path own = FindNoCase(directory, name);
  if (std::filesystem::exists(own, error)) return own;
  std::filesystem::path folder = directory;
  if (!folder.has_filename()) folder = folder.parent_path();  // "dir/"
  if (!folder.has_relative_path() || !folder.has_parent_path()) return own;
  const std::filesystem::path shared = FindNoCase(folder.parent_path(), name);
  return std::filesystem::exists(shared, error) ? shared : own;
}

}  // namespace tavro
