#pragma once
// The program's own data files: 8-bit Windows-1252 text with CR LF line ends,
// read leniently (LF alone is accepted) and rewritten atomically, so a crash or a
// full disk never leaves half a file behind. Texts in memory are UTF-8.
//
// Files in the program's directory may be damaged or hostile: readers open only
// regular files, never block on a FIFO or device, read a bounded number of bytes,
// and tell a missing file from one that exists but cannot be read.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavro {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToCp1252(std::string_view text);
// True when Windows-1252 holds every character of the text (so nothing would
// become "?"); false for text that is not UTF-8.
bool FitsCp1252(std::string_view text);
// A letter typed as a base letter and a combining mark, as some keyboards and
// input methods send it ("e" and U+0301), made the one character NFC makes of
// it where Windows-1252 has that letter ("é"); everything else is kept.
std::string ComposeForCp1252(std::string_view text);

enum class FileState {
  Read,        // the file was read
  Missing,     // there is no such file (nor a folder on the way to it)
  Unreadable,  // something is there but could not be read: no permission, not a
               // regular file, or a read error part way through it
};

struct FileBytes {
  FileState state = FileState::Missing;
  std::string bytes;       // empty unless Read
  bool truncated = false;  // the file is longer than the cap; bytes holds its start
};

// At most maxBytes of a regular file.
FileBytes ReadFileBytes(const std::filesystem::path& file, std::size_t maxBytes);

struct TextFile {
  FileState state = FileState::Missing;
  std::vector<std::string> lines;  // empty unless Read
};

// The file's lines without their line ends, converted to UTF-8. At most maxBytes
// are read, so a huge or hostile file cannot exhaust memory.
TextFile ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes = 1 << 20);
// The same, with a missing and an unreadable file both giving nullopt.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file,
                                                      std::size_t maxBytes = 1 << 20);

// The lines of 8-bit text (CR LF, LF or CR line ends) as UTF-8; a last line without
// a line end counts, an empty one after the last line end does not.
std::vector<std::string> SplitTextLines(std::string_view bytes);
// The lines as the files hold them: Windows-1252, each ended by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// Replaces the file's content atomically: a reader, a crash or a kill at any moment
// sees the whole old or the whole new content. The bytes go to a temporary file of
// a unique name in the same folder, flushed to disk, which then takes the file's
// name; the folder is flushed after that. Writers in the folder are serialised
// across processes by an advisory lock, so two copies of the game writing one file
// never mix their contents. The file keeps its permissions and owner; a symbolic
// link is written through to its target and stays a link. Temporaries left by a
// killed writer are never read and are removed by the next write.
// Returns the system's reason (and leaves the old file untouched) when anything
// fails, also when the name holds something other than a regular file.
// A file made new is readable by everyone (less the umask), or by its owner alone
// for files that hold what others should not read (a card number, a game).
enum class NewFile { Shared, OwnerOnly };
std::error_code TryWriteFileBytes(const std::filesystem::path& file, std::string_view bytes,
                                  NewFile made = NewFile::Shared);
// The same, false when it failed.
bool WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);
// JoinTextLines written with WriteFileBytes.
bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    NewFile made = NewFile::Shared);
// The same write, telling why it failed: the system's error, or no error.
std::error_code TryWriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                                  NewFile made = NewFile::Shared);

// A read-modify-write of one file under the folder's writer lock, so two copies
// of the game that update the file at once both keep their change: `change` gets
// the file as it stands now (as ReadFileBytes with maxBytes gives it) and returns
// the new bytes, or nullopt to leave the file as it is. Readers meanwhile see the
// whole old or the whole new content. `change` runs with the lock held: it must
// be quick and must not wait for the player.
// Example: UpdateFileBytes(file, 4096, [](const FileBytes& now) { return now.bytes + "x"; });
using FileChange = std::function<std::optional<std::string>(const FileBytes& now)>;
std::error_code UpdateFileBytes(const std::filesystem::path& file, std::size_t maxBytes, const FileChange& change);

// True for the names WriteFileBytes gives its temporary files while writing `file`.
bool IsTemporaryOf(std::string_view name, std::string_view file);
// True for the name of a temporary file of any file: ".GAME1.GAM.Xy12Zw.tmp".
bool IsTemporaryName(std::string_view name);
// Removes the temporaries that writers killed part way left in `folder` (never
// a folder, never a live writer's: it waits for the folder's writer lock).
// Returns how many went.
int RemoveLeftTemporaries(const std::filesystem::path& folder);

// The entry of `directory` whose name equals `name` without regard to letter case;
// `directory / name` when none does.
std::filesystem::path FindNoCase(const std::filesystem::path& directory, std::string_view name);

// A file the program ships, found without regard to letter case: in `directory`,
// else in the folder above it, where an installation keeps the files both
// volumes share (once, for both); `directory / name` when neither holds it.
std::filesystem::path FindShipped(const std::filesystem::path& directory, std::string_view name);

}  // namespace tavro
