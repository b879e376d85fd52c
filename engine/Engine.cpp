// Construction, the reset, the cell test, the play timers and the random draws.

#include "engine/Engine.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/MediaFiles.h"

namespace tavro {

Engine::Engine(Host& host, const VolumeContent& volume) : host_(host), volume_(volume) { LoadTiles(); }

void Engine::LoadTiles() {
  const Image strip = host_.LoadPicture(files::kTiles);
  for (int n = 1; n <= kTileImageCount; ++n)
    ImageList1[n] = strip.Empty() ? Image(kCell, kCell, kFieldGrey) : strip.Crop(kCell * (n - 1), 0, kCell, kCell);
}

const Image& Engine::TileImage(int number) const {
  return ImageList1[static_cast<std::size_t>(std::clamp(number, 1, kTileImageCount))];
}

void Engine::Reset() {
  GameOverState = 0;
  LevelWords[0] = 0;
  Score = 0;
  MusicTrack = -1;
  LettersFromWord = 0;
  PointsFrozen = 0;
  WildTyping = 0;
  SuperCheat = 0;
  CheatUsed = 0;
}

bool Engine::CellFree(int row, int column) const {
  if (row < 0 || row > kRows + 1) return false;
  const std::string& text = Board[static_cast<std::size_t>(row)];
  if (column < 1 || column > static_cast<int>(text.size())) return false;
  return text[static_cast<std::size_t>(column - 1)] == ' ';
}

void Engine::SetTimer(Timer which, bool on) {
  (which == Timer::Game ? GameTimer : Tmr_Points).enabled = on;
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
  if (SoundsOn == 1) host_.PlayCue(cueFile, mode);
}

void Engine::SetBoxImage(int box, int image) { MainBox[static_cast<std::size_t>(box)].image = image; }

void Engine::PlaceBox(int box) {
  MainBox[box].left = CellX(PairCol[box]);
  MainBox[box].top = CellY(PairRow[box]);
}

void Engine::MoveBoxDown(int box) {
  MainBox[box].top += kCell;
  PairRow[box] += 1;
}

void Engine::ShowScore() { Label3 = std::string(label::kScorePrefix) + FormatGrouped(Score); }

}  // namespace tavro
