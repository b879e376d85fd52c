#pragma once
// Where the player's own files live: the top-ten tables, the settings file
// game.dat, the order file and the saved games' starting folder.
//
// A program run from its own directory (a build, or a copy of it) keeps them
// there, beside the media, exactly as the game always has. An installed program
// (its command in <prefix>/games, its files in <prefix>/share/games/tavro/) keeps
// them in the player's data folder instead, $XDG_DATA_HOME/Tavro/<program> (by
// default ~/.local/share/Tavro/<program>), one folder per volume, filled from the
// shipped copies the first time; that holds for root too, so nothing is ever
// written into the installation. Reads look in the player's folder first, then
// at the shipped copy.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct VolumeContent;

class PlayerFiles {
 public:
  // Keeps the files in `directory`, reading shipped copies from `programDir`
  // when the player has none. Pass the same folder twice for the program's own.
  PlayerFiles(std::filesystem::path programDir, std::filesystem::path directory);

  // The decision for the program `programName` whose executable is in
  // `executableDir`. Installed: its shipped files are read from the
  // installation's data folder and the player's go to the data folder for
  // `programName`. Otherwise its own directory serves both, unless it cannot be
  // written, when the player's files go to the data folder as well.
  // Reads XDG_DATA_HOME and HOME (then the password database's home).
  static PlayerFiles ForProgram(const std::filesystem::path& executableDir, std::string_view programName);

  // Where an installed program's shipped files are: `executableDir`/../share/
  // games/tavro/`programName`; empty when that folder does not exist, so the
  // program is not installed.
  static std::filesystem::path InstalledDataDir(const std::filesystem::path& executableDir, std::string_view programName);

  // The player's data folder for `programName`: XDG_DATA_HOME when it is an
  // absolute path, else HOME/.local/share; empty when neither is usable.
  static std::filesystem::path DataFolder(const char* xdgDataHome, const char* home, std::string_view programName);

  // The files a volume ships for the player to change: its six top-ten tables and game.dat.
  static std::vector<std::string> ShippedNames(const VolumeContent& volume);

  bool PerUser() const { return directory_ != programDir_; }
  // Where the program's media and shipped files are read from.
  const std::filesystem::path& ProgramDir() const { return programDir_; }
  // Where the player's files are written, and looked for first.
  const std::filesystem::path& Directory() const { return directory_; }
  // Where the saved-game dialog starts.
  const std::filesystem::path& SavedGamesFolder() const { return directory_; }

  // The file to read: the player's copy when there is one, else the shipped one.
  std::filesystem::path ReadPath(std::string_view name) const;
  // The file to write (an existing copy of the player's, whatever its letter case).
  std::filesystem::path WritePath(std::string_view name) const;

  // Creates the player's folder and copies into it each of `names` that the
  // program ships and the player does not have yet. Nothing is overwritten.
  // False when the folder or a copy could not be made; the game then reads
  // the shipped copies and reports a failed write as it always has.
  bool Seed(const std::vector<std::string>& names) const;

 private:
  std::filesystem::path programDir_;
  std::filesystem::path directory_;
};

}  // namespace tavro
