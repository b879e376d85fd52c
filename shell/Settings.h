#pragma once
// The settings file "game.dat": one line "<sounds>,<music>,0" ended by CR LF.

#include <filesystem>
#include <optional>
#include <string>

namespace tavro {

struct Settings {
  int soundsOn = 1;
  int musicOn = 1;
};

// The two flags of the file's first line; nullopt when the line does not hold
// three comma-separated integers. Spaces around the fields are allowed.
std::optional<Settings> ParseSettings(const std::string& line);
std::string FormatSettings(const Settings& settings);

// Reads "game.dat" in `directory`. A missing, unreadable or damaged file counts as
// both flags on, as the menus start.
Settings ReadSettings(const std::filesystem::path& directory);
// Rewrites "game.dat" atomically; false when it could not be written.
bool WriteSettings(const std::filesystem::path& directory, const Settings& settings);
// A change of this copy's flags from `known` (as it last read or wrote them) to
// `wanted`, made on the file as it stands now, under the folder's writer lock:
// only the flags this copy changed are written, so a flag another copy of the
// game changed meanwhile is kept. With no `known` both flags are written.
bool UpdateSettings(const std::filesystem::path& directory, const std::optional<Settings>& known, const Settings& wanted);

}  // namespace tavro
