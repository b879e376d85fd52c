// Construction, the reset, the cell test, the play timers and the random draws.

#include "engine/Engine.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/MediaFiles.h"

namespace tavro {

// The engine keeps references to the host and the volume, so both must outlive it. The tiles are
// loaded here, once.
Engine::Engine(Host& host, const VolumeContent& volume) : host_(host), volume_(volume) { LoadTiles(); }

void Engine::LoadTiles() {
  const Image strip = host_.LoadPicture(files::kTiles);
  // Tile n is the 16 x 16 block at x = 16 × (n - 1) of the strip; tile 37 starts at x 576. An
  // empty picture gives 37 plain grey tiles. Slot 0 is never filled.
  for (int n = 1; n <= kTileImageCount; ++n)
    ImageList1[n] = strip.Empty() ? Image(kCell, kCell, kFieldGrey) : strip.Crop(kCell * (n - 1), 0, kCell, kCell);
}

const Image& Engine::TileImage(int number) const {
  // Out-of-range numbers clamp, so 0 shows tile 1 and 40 shows tile 37.
  return ImageList1[static_cast<std::size_t>(std::clamp(number, 1, kTileImageCount))];
}

void Engine::Reset() {
  session_.GameOverState = 0;
  words_.LevelWords[0] = 0;
  session_.Score = 0;
  music_.MusicTrack = -1;
  session_.LettersFromWord = 0;
  session_.PointsFrozen = 0;
  session_.WildTyping = 0;
  session_.SuperCheat = 0;
  session_.CheatUsed = 0;
}

void Engine::SetTimer(Timer which, bool on) {
  (which == Timer::Game ? model_.GameTimer : model_.Tmr_Points).enabled = on;
  host_.TimerSwitched(which, on);
}

void Engine::StartPlayTimers() {
  SetTimer(Timer::Game, true);
  SetTimer(Timer::Points, true);
}

void Engine::StopPlayTimers() {
  SetTimer(Timer::Game, false);
  SetTimer(Timer::Points, false);
}

int Engine::RandomDraw(int n) { return std::min(n, static_cast<int>(host_.Random() * n) + 1); }

void Engine::PlayIfSoundsOn(std::string_view cueFile, CueMode mode) {
  if (session_.SoundsOn == 1) host_.PlayCue(cueFile, mode);
}

void Engine::SetBoxImage(int box, int image) { model_.MainBox[static_cast<std::size_t>(box)].image = image; }

void Engine::PlaceBox(int box) {
  // Column 3, row 2 gives x = 76 + 32 = 108 and y = 12 + 16 = 28.
  model_.MainBox[box].left = CellX(well_.PairCol[box]);
  model_.MainBox[box].top = CellY(well_.PairRow[box]);
}

void Engine::MoveBoxDown(int box) {
  model_.MainBox[box].top += kCell;
  well_.PairRow[box] += 1;
}

// A score of 0 shows the prefix alone, because FormatGrouped(0) returns "".
void Engine::ShowScore() { model_.Label3 = std::string(label::kScorePrefix) + FormatGrouped(session_.Score); }

}  // namespace tavro
