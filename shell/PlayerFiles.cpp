#include "shell/PlayerFiles.h"

#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "base/Files.h"
#include "content/VolumeContent.h"
#include "engine/MediaFiles.h"

namespace tavro {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolderName = "Tavro";
// The installation's layout, as packaging/ installs it: the commands in
// <prefix>/games, each volume's own files in <prefix>/share/games/tavro/<program>
// and the files both volumes share once in <prefix>/share/games/tavro.
constexpr const char* kInstalledData = "../share/games/tavro";

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool Writable(const fs::path& directory) { return ::access(directory.c_str(), W_OK | X_OK) == 0; }

// The user's home from the password database, for a session without HOME.
const char* PasswordHome() {
  const passwd* entry = ::getpwuid(::getuid());
  return entry ? entry->pw_dir : nullptr;
}

fs::path PlayersDataFolder(std::string_view programName) {
  const char* home = std::getenv("HOME");
  fs::path folder = PlayerFiles::DataFolder(std::getenv("XDG_DATA_HOME"), home, programName);
  if (folder.empty()) folder = PlayerFiles::DataFolder(nullptr, PasswordHome(), programName);
  return folder;
}

}  // namespace

PlayerFiles::PlayerFiles(fs::path programDir, fs::path directory)
    : programDir_(std::move(programDir)), directory_(std::move(directory)) {}

PlayerFiles PlayerFiles::ForProgram(const fs::path& executableDir, std::string_view programName) {
  const fs::path installed = InstalledDataDir(executableDir, programName);
  if (!installed.empty()) {
    fs::path folder = PlayersDataFolder(programName);
    // With no home at all, a folder that can never be made: every write fails
    // and says so, and the installation is never written instead.
    if (folder.empty()) folder = fs::path("/dev/null") / kDataFolderName / std::string(programName);
    return PlayerFiles(installed, folder);
  }
  if (Writable(executableDir)) return PlayerFiles(executableDir, executableDir);
  const fs::path folder = PlayersDataFolder(programName);
  if (folder.empty()) return PlayerFiles(executableDir, executableDir);
  return PlayerFiles(executableDir, folder);
}

fs::path PlayerFiles::InstalledDataDir(const fs::path& executableDir, std::string_view programName) {
  if (executableDir.empty()) return {};
  const fs::path data = (executableDir / kInstalledData / std::string(programName)).lexically_normal();
  std::error_code error;
  return fs::is_directory(data, error) ? data : fs::path();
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
  return FindShipped(programDir_, name);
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
    const fs::path shipped = FindShipped(programDir_, name);
    if (!IsFile(shipped)) continue;
    // Through the game's own reader and atomic writer: a shipped file is text
    // like any other, and a copy is either whole or not there.
    const auto lines = ReadTextLines(shipped);
    if (!lines || !WriteTextLines(directory_ / name, *lines)) seeded = false;
  }
  return seeded;
}

}  // namespace tavro
