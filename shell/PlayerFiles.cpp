#include "shell/PlayerFiles.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "base/Files.h"
#include "content/VolumeContent.h"
#include "engine/MediaFiles.h"

namespace tavro {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolderName = "Tavro";

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool Writable(const fs::path& directory) { return ::access(directory.c_str(), W_OK | X_OK) == 0; }

}  // namespace

PlayerFiles::PlayerFiles(fs::path programDir, fs::path directory)
    : programDir_(std::move(programDir)), directory_(std::move(directory)) {}

PlayerFiles PlayerFiles::ForProgram(const fs::path& programDir, std::string_view programName) {
  if (Writable(programDir)) return PlayerFiles(programDir, programDir);
  const fs::path folder = DataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), programName);
  if (folder.empty()) return PlayerFiles(programDir, programDir);
  return PlayerFiles(programDir, folder);
}

fs::path PlayerFiles::DataFolder(const char* xdgDataHome, const char* home, std::string_view programName) {
  fs::path base;
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    base = xdgDataHome;
  } else if (home && fs::path(home).is_absolute()) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return base / kDataFolderName / std::string(programName);
}

std::vector<std::string> PlayerFiles::ShippedNames(const VolumeContent& volume) {
  std::vector<std::string> names;
  for (const ThemeContent& theme : volume.themes) names.emplace_back(theme.topTenFile);
  names.emplace_back(files::kSettings);
  return names;
}

fs::path PlayerFiles::ReadPath(std::string_view name) const {
  const fs::path own = FindNoCase(directory_, name);
  if (!PerUser() || IsFile(own)) return own;
  return FindNoCase(programDir_, name);
}

fs::path PlayerFiles::WritePath(std::string_view name) const { return FindNoCase(directory_, name); }

bool PlayerFiles::Seed(const std::vector<std::string>& names) const {
  if (!PerUser()) return true;
  std::error_code error;
  fs::create_directories(directory_, error);
  if (error) return false;
  bool seeded = true;
  for (const std::string& name : names) {
    if (IsFile(FindNoCase(directory_, name))) continue;
    const fs::path shipped = FindNoCase(programDir_, name);
    if (!IsFile(shipped)) continue;
    // Through the game's own reader and atomic writer: a shipped file is text
    // like any other, and a copy is either whole or not there.
    const auto lines = ReadTextLines(shipped);
    if (!lines || !WriteTextLines(directory_ / name, *lines)) seeded = false;
  }
  return seeded;
}

}  // namespace tavro
