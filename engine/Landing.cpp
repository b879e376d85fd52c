// The fall tick, the step down and the drop, and what happens when a box lands:
// the landing handler, the landing sequence, level completion and game over.

#include "engine/Engine.h"

namespace tavro {

void Engine::FallTick() {
  if (session_.GameHalted == 1) {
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
    session_.GameOverState = 0;  // a completed level never carries a game over into the next one
    CompleteLevel();
    return;
  }
  if (WordsAllSpelled()) {
    StopPlayTimers();
    host_.Refresh();
    session_.GameOverState = 0;
    CompleteLevel();
  } else if (session_.GameOverState == 1) {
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
  if (session_.GameOverState == 1) GameOverSequence();
}

void Engine::Drop() {
  if (well_.PairRow[0] == well_.PairRow[1]) {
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
    const int lower = well_.PairRow[1] > well_.PairRow[0] ? 1 : 0;
    while (BelowFree(lower)) {
      MoveBoxDown(0);
      MoveBoxDown(1);
    }
  }
  if (!PairHolds(kEraser) && !PairHolds(kWild) && session_.SoundsOn == 1) host_.PlayCue(cue::kBoxHit, CueMode::Sync);
  if (!BelowFree(0)) LandingSequence(0, 1);
  // A separate test: after the landing above it looks at the new pair, which lands
  // at once when the cell below its box 1 is taken.
  if (!BelowFree(1)) LandingSequence(1, 0);
  if (session_.GameOverState == 1) {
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
  const int box = well_.LandingBox;
  if (!model_.MainBox[box].visible) return;
  while (BelowFree(box)) MoveBoxDown(box);
}

void Engine::LandingSequence(int first, int second) {
  well_.LandingBox = static_cast<std::int16_t>(first);
  HandleLanding();
  well_.LandingBox = static_cast<std::int16_t>(second);
  FreeFall();
  HandleLanding();
  SpawnPair();
}

void Engine::HandleLanding() {
  const int box = well_.LandingBox;
  Sprite& sprite = model_.MainBox[box];
  if (!sprite.visible) return;
  const double scoreBefore = session_.Score;
  const char tile = well_.PairLetter[box];
  const bool onFloor = well_.PairRow[box] == kRows;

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
  well_.Board[well_.PairRow[box]][well_.PairCol[box] - 1] = tile;
  if (tile != kWild) {
    DrawBoxAtItsCell();
    host_.Refresh();
  } else {
    WildTakesLetter();
  }
  sprite.visible = false;
  ColumnStack();
  if (well_.PairRow[box] == 1 && session_.Score == scoreBefore) session_.GameOverState = 1;
  if (session_.Score > 0) ShowScore();
}

void Engine::CompleteLevel() {
  PlayIfSoundsOn(cue::kClearBox, CueMode::Sync);
  session_.Level += 1;
  SetUpLevel();
}

void Engine::GameOverSequence() {
  StopPlayTimers();
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  model_.KeyPreview = false;
  PlayIfSoundsOn(cue::kOver, CueMode::Async);
  host_.ShowForm(Form::OverFrm);
  model_.MousePointer = Cursor::Hourglass;
  StopPlayTimers();
  host_.ShowForm(Form::TopTen);
  model_.MousePointer = Cursor::Default;
}

}  // namespace tavro
