// The keys, the GO button and the pause: what the player does to the falling pair.

#include "engine/Engine.h"

namespace tavro {

namespace {

// TypeLetter uses a letter key's code as the tile character and code - 64 as its image. This
// matches LetterImage only while the letter codes equal the character codes of the capital
// letters. The minus key counts as a letter key because it types a hyphen.
bool IsLetterKey(int code) { return (code >= vk::kA && code <= vk::kZ) || code == vk::kMinus; }

}  // namespace

// The checks run in this order. Without key preview, and for F1, the key goes on to the focused
// control. Enter with GO showing presses GO. With no game in progress, or with GO still showing,
// nothing else is taken. Wild typing comes before the movement keys, so while a wild tile is in
// the pair, R and P are typed into it instead of opening the radio or pausing.
bool Engine::KeyDown(int code) {
  if (!model_.KeyPreview || code == vk::kF1) return false;
  if (code == vk::kEnter && model_.GoButtonVisible) {
    model_.GoButtonPressed = true;
    host_.Refresh();
    PressGo();
    return true;
  }
  if (session_.GameInProgress == 0 || model_.GoButtonVisible) return false;
  if ((session_.WildTyping > 0 || PairHolds(kWild)) && TypeLetter(code)) return true;

  switch (code) {
    case vk::kSpace:
      Drop();
      return true;
    case vk::kDown:
    case vk::kNumpad2:
      StepDown();
      return true;
    case vk::kRight:
    case vk::kNumpad6:
      MoveRight();
      return true;
    case vk::kLeft:
    case vk::kNumpad4:
      // Column 1 is refused here because CellFree is only stated to block columns past 14. Moving
      // right needs no such guard.
      if (well_.PairCol[0] != 1 && well_.PairCol[1] != 1) MoveLeft();
      return true;
    case vk::kUp:
    case vk::kNumpad8:
    case vk::kNumpad5:
    case vk::kClear:
      Turn();
      return true;
    case vk::kP:
      Pause();
      return true;
    case vk::kF3:
    case vk::kR:
      OpenRadioTune();
      return true;
    case vk::kEscape:
      host_.MinimiseMainWindow();
      return true;
    default:
      return false;
  }
}

// WildTyping steps 1, then 2, then 3 as letters are typed, and a 3 falls back to 1 on the next
// key, even a non-letter key. Trace with only box 0 wild and WildTyping at 0: the first letter
// fills box 0 and sets 2. The second letter fills box 1, because WildTyping is 2, and sets 3. The
// third letter resets to 1 and fills box 0 again.
bool Engine::TypeLetter(int code) {
  if (session_.WildTyping == 3) session_.WildTyping = 1;
  if (!IsLetterKey(code)) return false;
  auto typeInto = [&](int box) {
    well_.PairLetter[box] = code == vk::kMinus ? kHyphen : static_cast<char>(code);
    SetBoxImage(box, code == vk::kMinus ? kImageHyphen : code - 64);
    host_.Refresh();
    PlayIfSoundsOn(cue::kWild2, CueMode::Async);
  };
  if (well_.PairLetter[0] == kWild || session_.WildTyping == 1) {
    typeInto(0);
    session_.WildTyping = 2;
    return true;
  }
  if (well_.PairLetter[1] == kWild || session_.WildTyping == 2) {
    typeInto(1);
    if (session_.WildTyping == 2) session_.WildTyping = 3;
    return true;
  }
  return false;
}

void Engine::MoveLeft() {
  // Both boxes' target cells must be free before either box moves. The pixel position and the
  // column then change together.
  if (!CellFree(well_.PairRow[0], well_.PairCol[0] - 1) || !CellFree(well_.PairRow[1], well_.PairCol[1] - 1)) return;
  for (int box = 0; box < 2; ++box) {
    model_.MainBox[box].left -= kCell;
    well_.PairCol[box] -= 1;
  }
}

void Engine::MoveRight() {
  if (!CellFree(well_.PairRow[1], well_.PairCol[1] + 1) || !CellFree(well_.PairRow[0], well_.PairCol[0] + 1)) return;
  for (int box = 0; box < 2; ++box) {
    model_.MainBox[box].left += kCell;
    well_.PairCol[box] += 1;
  }
}

// The turn reads where box 0 stands from the pixel positions. For example, with box 1 at row 5,
// column 7 and box 0 to its right, box 0 moves to row 6, column 7. Each branch also stops a turn
// that would leave the well: above row 1, or left of column 1.
void Engine::Turn() {
  // Box 0 goes a quarter turn clockwise around box 1; where it is now is read
  // from the pixel positions.
  const int r1 = well_.PairRow[1];
  const int c1 = well_.PairCol[1];
  const Sprite& box0 = model_.MainBox[0];
  const Sprite& box1 = model_.MainBox[1];
  int row = r1;
  int column = c1;
  if (box0.left > box1.left) {
    row = r1 + 1;  // right of box 1 -> below it
  } else if (box1.left > box0.left) {
    if (well_.PairRow[0] == 1) return;
    row = r1 - 1;  // left -> above
  } else if (box0.top > box1.top) {
    if (well_.PairCol[0] == 1) return;
    column = c1 - 1;  // below -> left
  } else if (box1.top > box0.top) {
    column = c1 + 1;  // above -> right
  } else {
    // When both boxes share one pixel position, no direction can be read, so the pair is left
    // unturned.
    return;
  }
  if (!CellFree(row, column)) return;
  well_.PairRow[0] = static_cast<std::int16_t>(row);
  well_.PairCol[0] = static_cast<std::int16_t>(column);
  // PlaceBox sets box 0's pixels from its new cell rather than from an offset of its old position.
  PlaceBox(0);
  if (session_.SoundsOn != 0) host_.PlayCue(cue::kRotate, CueMode::Async);
}

// The message box is modal, so the music stays paused until the player closes it. It resumes only
// if the music is on.
void Engine::Pause() {
  if (session_.MusicOn == 1) host_.MusicCommand("pause");
  host_.MessageBox(msg::kPaused, "TAVRO", Buttons::Ok, Icon::None);
  if (session_.MusicOn == 1) host_.MusicCommand("play");
}

void Engine::GoMouseDown() { model_.GoButtonPressed = true; }

void Engine::GoMouseUp() { model_.GoButtonPressed = false; }

// Refused, with nothing changed, unless a level waits for GO. The pair is spawned before GO hides
// and before the game counts as in progress. The Save item is disabled for as long as play runs.
bool Engine::PressGo() {
  if (!Allows(Step::Go)) return false;
  halted_ = false;
  SpawnPair();
  PlayIfSoundsOn(cue::kClick, CueMode::Async);
  model_.GoButtonVisible = false;
  model_.GoButtonPressed = false;
  model_.MenuAt(MenuItem::Save).enabled = false;
  session_.GameInProgress = 1;
  session_.GameHalted = 0;
  if (session_.MusicOn == 1) OpenAutomaticTune(0);
  StartPlayTimers();
  model_.Command3D1Visible = true;
  model_.Command3D2Visible = true;
  session_.WordPoints = kWordPointsStart;
  model_.Points = label::kPointsInitial;
  return true;
}

}  // namespace tavro
