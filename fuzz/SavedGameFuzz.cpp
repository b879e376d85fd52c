// Fuzz entry for the saved-game reader. Any bytes may come in; the reader must
// not crash, must keep every value it accepts in range, and a game it accepts
// must write out and read back as the same game.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "fuzz/FuzzCheck.h"
#include "games/SavedGame.h"

namespace {

constexpr std::string_view kHeader = "TAVRO Vol 1 -- Saved Game";

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The bytes the writer puts in the file.
std::string FileBytes(const tavro::SavedGame& game) { return tavro::JoinTextLines(tavro::SavedGameLines(game, kHeader)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tavro::SavedGameRead read = tavro::ParseSavedGame(bytes, kHeader);
  if (read.error != tavro::SavedGameError::None) return 0;

  const tavro::SavedGame& game = read.game;
  FUZZ_CHECK(std::isfinite(game.Score) && game.Score >= 0 && game.Score == std::floor(game.Score));
  FUZZ_CHECK(InRange(game.GameHalted, 0, 1) && InRange(game.GameInProgress, 0, 1));
  FUZZ_CHECK(InRange(game.GameOverState, 0, 2));
  FUZZ_CHECK(InRange(game.Level, 1, 10) && InRange(game.Theme, 1, 6));
  FUZZ_CHECK(InRange(game.Difficulty, 1, 3) && InRange(game.GravityOn, 0, 1));
  FUZZ_CHECK(game.Caption.find('"') == std::string::npos);

  const std::string written = FileBytes(game);
  FUZZ_CHECK(written.size() <= tavro::kMaxSavedGameBytes);
  const tavro::SavedGameRead again = tavro::ParseSavedGame(written, kHeader);
  FUZZ_CHECK(again.error == tavro::SavedGameError::None);
  FUZZ_CHECK(again.game == game);
  FUZZ_CHECK(FileBytes(again.game) == written);
  return 0;
}
