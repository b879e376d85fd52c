// The fall tick, the step down and the drop, and what happens when a box lands:
// the landing handler, the landing sequence, level completion and game over.

#include "engine/Engine.h"

namespace tavro {

void Engine::FallTick() {
  if (GameHalted == 1) {
    StopPlayTimers();
    return;
  }
  if (!BelowFree(0)) {
    LandingSequence(0, 1);
  } else if (!BelowFree(1)) {
    LandingSequence(1, 0);
  } else {
    if (!WordsAllSpelled()) {
      MoveBoxDown(0);
      MoveBoxDown(1);
      return;
    }
    StopPlayTimers();
    GameOverState = 0;  // a completed level never carries a game over into the next one
    CompleteLevel();
    return;
  }
  if (WordsAllSpelled()) {
    StopPlayTimers();
    host_.Refresh();
    GameOverState = 0;
    CompleteLevel();
  } else if (GameOverState == 1) {
    GameOverSequence();
  }
}

void Engine::StepDown() {
  if (!BelowFree(0)) {
    LandingSequence(0, 1);
  } else if (!BelowFree(1)) {
    LandingSequence(1, 0);
  } else {
    if (WordsAllSpelled()) {
      StopPlayTimers();
      host_.Refresh();
      CompleteLevel();
    } else {
      MoveBoxDown(0);
      MoveBoxDown(1);
    }
    return;
  }
  if (GameOverState == 1) GameOverSequence();
}

void Engine::Drop() {
  if (PairRow[0] == PairRow[1]) {
    // Side by side: each box falls on its own until both rest.
    for (bool moved = true; moved;) {
      moved = false;
      for (int box = 0; box < 2; ++box)
        if (BelowFree(box)) {
          MoveBoxDown(box);
          moved = true;
        }
    }
  } else {
    const int lower = PairRow[1] > PairRow[0] ? 1 : 0;
    while (BelowFree(lower)) {
      MoveBoxDown(0);
      MoveBoxDown(1);
    }
  }
  if (!PairHolds(kEraser) && !PairHolds(kWild) && SoundsOn == 1) host_.PlayCue(cue::kBoxHit, CueMode::Sync);
  if (!BelowFree(0)) LandingSequence(0, 1);
  // A separate test: after the landing above it looks at the new pair, which lands
  // at once when the cell below its box 1 is taken.
  if (!BelowFree(1)) LandingSequence(1, 0);
  if (GameOverState == 1) {
    GameOverSequence();
    return;
  }
  if (WordsAllSpelled()) {
    StopPlayTimers();
    host_.Refresh();
    CompleteLevel();
  }
}

void Engine::FreeFall() {
  const int box = LandingBox;
  if (!MainBox[box].visible) return;
  while (BelowFree(box)) MoveBoxDown(box);
}

void Engine::LandingSequence(int first, int second) {
  LandingBox = static_cast<std::int16_t>(first);
  HandleLanding();
  LandingBox = static_cast<std::int16_t>(second);
  FreeFall();
  HandleLanding();
  SpawnPair();
}

void Engine::HandleLanding() {
  const int box = LandingBox;
  Sprite& sprite = MainBox[box];
  if (!sprite.visible) return;
  const double scoreBefore = Score;
  const char tile = PairLetter[box];
  const bool onFloor = PairRow[box] == kRows;

  auto hideAndRefresh = [&] {
    sprite.visible = false;
    host_.Refresh();
  };
  switch (tile) {
    case kGlass: ShatterGlass(); hideAndRefresh(); return;
    case kScatterBomb: ScatterBomb(); return;
    case kRowBomb: RowBomb(); return;
    case kLava:
      if (onFloor) { LavaOnFloor(); hideAndRefresh(); } else { LavaAbove(); }
      return;
    case kEraser:
      if (onFloor) { EraserOnFloor(); hideAndRefresh(); } else { EraserAbove(); }
      return;
    default: break;
  }

  // A letter, a hyphen or a wild tile joins the field.
  Board[PairRow[box]][PairCol[box] - 1] = tile;
  if (tile != kWild) {
    DrawBoxAtItsCell();
    host_.Refresh();
  } else {
    WildTakesLetter();
  }
  sprite.visible = false;
  ColumnStack();
  if (PairRow[box] == 1 && Score == scoreBefore) GameOverState = 1;
  if (Score > 0) ShowScore();
}

void Engine::CompleteLevel() {
  PlayIfSoundsOn(cue::kClearBox, CueMode::Sync);
  Level += 1;
  SetUpLevel();
}

void Engine::GameOverSequence() {
  StopPlayTimers();
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  KeyPreview = false;
  PlayIfSoundsOn(cue::kOver, CueMode::Async);
  host_.ShowForm(Form::OverFrm);
  MousePointer = Cursor::Hourglass;
  StopPlayTimers();
  host_.ShowForm(Form::TopTen);
  MousePointer = Cursor::Default;
}

}  // namespace tavro
