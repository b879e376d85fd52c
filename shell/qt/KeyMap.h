#pragma once
// Qt keys to the virtual-key codes the game's key handler speaks.

class QKeyEvent;

namespace tavro {

// The virtual-key code of a key press, 0 for keys the game has no code for.
// Keypad digits give 96 to 105 with Num Lock, their arrows without it, and
// keypad 5 without Num Lock gives 12.
int VirtualKey(const QKeyEvent& event);
int VirtualKey(int qtKey, bool keypad);

}  // namespace tavro
