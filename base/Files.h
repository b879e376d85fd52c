#pragma once
// The program's own data files: 8-bit Windows-1252 text with CR LF line ends,
// read leniently (LF alone is accepted) and rewritten atomically, so a crash or a
// full disk never leaves half a file behind. Texts in memory are UTF-8.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavro {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToCp1252(std::string_view text);

// The file's lines without their line ends, converted to UTF-8; nullopt when it
// cannot be opened. At most maxBytes are read, so a huge or hostile file cannot
// exhaust memory.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file,
                                                      std::size_t maxBytes = 1 << 20);

// Writes the lines, each ended by CR LF, through a temporary file in the same
// directory that then replaces the file. Returns false (and leaves the old file
// untouched) when anything fails.
bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// The same write, telling why it failed: the system's error, or no error.
std::error_code TryWriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The entry of `directory` whose name equals `name` without regard to letter case;
// `directory / name` when none does.
std::filesystem::path FindNoCase(const std::filesystem::path& directory, std::string_view name);

}  // namespace tavro
