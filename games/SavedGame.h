#pragma once
// The saved-game file: ten items, one per line, 8-bit text with CR LF line ends.
// Texts are quoted, numbers are plain decimal digits:
//
//   "TAVRO Vol 1 -- Saved Game"     the volume's header
//   3250000                         Score, a whole number of points
//   1                               GameHalted, 0 or 1
//   1                               GameInProgress, 0 or 1
//   0                               GameOverState, 0 to 2
//   3                               Level, 1 to 10
//   2                               Theme, 1 to 6
//   "TAVRO - CITY"                  the main window's caption
//   2                               Difficulty, 1 to 3
//   1                               GravityOn, 0 or 1
//
// Reading is lenient about layout and strict about values: items are separated
// by commas or line ends, blanks before an item are skipped, a quoted item runs
// to its closing quote; a value outside its range makes the whole file bad. The
// reader never trusts the file: it reads at most kMaxSavedGameBytes and refuses
// anything bigger or holding control characters.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// Far more than ten short lines ever need.
inline constexpr std::size_t kMaxSavedGameBytes = 64 * 1024;
// Captions are a few words; a longer one only comes from an altered file, and
// would not fit the file again once written with its quotes.
inline constexpr std::size_t kMaxCaptionBytes = 1024;
inline constexpr std::size_t kSavedGameItems = 10;

struct SavedGame {
  double Score = 0;
  std::int16_t GameHalted = 1;
  std::int16_t GameInProgress = 0;
  std::int16_t GameOverState = 0;
  std::int16_t Level = 1;
  std::int16_t Theme = 1;
  std::string Caption;  // UTF-8
  std::int16_t Difficulty = 2;
  std::int16_t GravityOn = 1;

  bool operator==(const SavedGame&) const = default;
};

enum class SavedGameError {
  None,
  CannotOpen,     // the file could not be opened or read
  OtherHeader,    // the first item is not this volume's header
  NotASavedGame,  // an item missing, not a number, out of range; too big; not text;
                  // a caption too long or holding a double quote
};

struct SavedGameRead {
  SavedGameError error = SavedGameError::None;
  SavedGame game;
};

// The ten lines of the file, without their line ends.
std::vector<std::string> SavedGameLines(const SavedGame& game, std::string_view header);

// Reads a saved game of the volume whose header is `header` from raw file bytes.
SavedGameRead ParseSavedGame(std::string_view bytes, std::string_view header);
// Reads at most kMaxSavedGameBytes + 1 bytes of the stream.
SavedGameRead ReadSavedGame(std::istream& in, std::string_view header);
SavedGameRead ReadSavedGameFile(const std::filesystem::path& file, std::string_view header);

// Writes the file atomically; false (and the old file untouched) when it fails.
bool WriteSavedGameFile(const std::filesystem::path& file, const SavedGame& game, std::string_view header);

// The path a saved game is written to: ".GAM" is added to a path without any
// "." and replaces a "." at its very end; otherwise the path is kept. The whole
// path counts, so a dot in a folder name keeps a bare file name bare.
std::string WithGameExtension(std::string path);

}  // namespace tavro
