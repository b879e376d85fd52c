/*
 * Converts a Qt key code, plus a flag for keypad keys, into the game's virtual-key code, giving 0
 * when no rule matches.
 */
#include "shell/qt/KeyMap.h"

#include <QKeyEvent>

#include "engine/GameTables.h"

namespace tavro {

int VirtualKey(int key, bool keypad) {
  // Tested before the plain digits: keypad 7 gives 96 + 7 = 103, while the main-row 7 falls to the
  // next digit test and gives 48 + 7 = 55.
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  // Letters run on from vk::kA, so Key_C gives vk::kA + 2.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vk::kA + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::kF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::kEnter;
    case Qt::Key_Escape: return vk::kEscape;
    case Qt::Key_Space: return vk::kSpace;
    case Qt::Key_Left: return vk::kLeft;
    case Qt::Key_Up: return vk::kUp;
    case Qt::Key_Right: return vk::kRight;
    case Qt::Key_Down: return vk::kDown;
    case Qt::Key_Clear: return vk::kClear;
    // From here, keypad and main-row keys with the same Qt code can get different codes; * has a
    // code only on the keypad.
    case Qt::Key_Minus: return keypad ? 109 : vk::kMinus;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int VirtualKey(const QKeyEvent& event) {
  return VirtualKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

}  // namespace tavro
