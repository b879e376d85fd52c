// Fuzz entry for the saved-game reader. Any bytes may come in; the reader must
// not crash, must keep every value it accepts in range, and a game it accepts
// must write out and read back as the same game.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "games/SavedGame.h"

namespace {

constexpr std::string_view kHeader = "TAVRO Vol 1 -- Saved Game";

void Check(bool condition) {
  if (!condition) std::abort();
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The file bytes the writer produces: Windows-1252 lines ended by CR LF.
std::string FileBytes(const tavro::SavedGame& game) {
  std::string bytes;
  for (const std::string& line : tavro::SavedGameLines(game, kHeader)) bytes += tavro::Utf8ToCp1252(line) + "\r\n";
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tavro::SavedGameRead read = tavro::ParseSavedGame(bytes, kHeader);
  if (read.error != tavro::SavedGameError::None) return 0;

  const tavro::SavedGame& game = read.game;
  Check(std::isfinite(game.Score) && game.Score >= 0 && game.Score == std::floor(game.Score));
  Check(InRange(game.GameHalted, 0, 1) && InRange(game.GameInProgress, 0, 1));
  Check(InRange(game.GameOverState, 0, 2));
  Check(InRange(game.Level, 1, 10) && InRange(game.Theme, 1, 6));
  Check(InRange(game.Difficulty, 1, 3) && InRange(game.GravityOn, 0, 1));
  Check(game.Caption.find('"') == std::string::npos);

  const std::string written = FileBytes(game);
  Check(written.size() <= tavro::kMaxSavedGameBytes);
  const tavro::SavedGameRead again = tavro::ParseSavedGame(written, kHeader);
  Check(again.error == tavro::SavedGameError::None);
  Check(again.game == game);
  Check(FileBytes(again.game) == written);
  return 0;
}
