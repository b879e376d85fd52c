#pragma once
// The virtual-key codes the controls answer to.

namespace tavro {

// ---- Virtual-key codes ----
namespace vk {
inline constexpr int kClear = 12;  // keypad 5 without Num Lock
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kA = 65;
inline constexpr int kP = 80;
inline constexpr int kR = 82;
inline constexpr int kZ = 90;
inline constexpr int kNumpad2 = 98;
inline constexpr int kNumpad4 = 100;
inline constexpr int kNumpad5 = 101;
inline constexpr int kNumpad6 = 102;
inline constexpr int kNumpad8 = 104;
inline constexpr int kF1 = 112;
inline constexpr int kF3 = 114;
inline constexpr int kMinus = 189;
}  // namespace vk

}  // namespace tavro
