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

}  // namespace tavro
