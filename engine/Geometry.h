#pragma once
// The well's geometry in pixels of the field, the tile images and characters,
// and the standard 16-colour palette.

#include <array>
#include <cstdint>

namespace tavro {

// ---- Well geometry (pixels of the field) ----
inline constexpr int kFieldWidth = 378;
inline constexpr int kFieldHeight = 333;
inline constexpr int kRows = 19;
inline constexpr int kColumns = 14;
inline constexpr int kCell = 16;
inline constexpr int kWellLeft = 76;
inline constexpr int kWellTop = 12;
inline constexpr int CellX(int column) { return kWellLeft + kCell * (column - 1); }
inline constexpr int CellY(int row) { return kWellTop + kCell * (row - 1); }
inline constexpr int kGoLeft = 172;
inline constexpr int kGoTop = 128;
inline constexpr int kGoSize = 32;
inline constexpr std::uint32_t kFieldGrey = 0xFFC0C0C0;  // the field's back colour

// ---- Tile images (numbered from 1, as in the image list) ----
inline constexpr int kTileImageCount = 37;
inline constexpr int kImageGlass = 27;
inline constexpr int kImageGlassShattered = 28;
inline constexpr int kImageLava = 29;
inline constexpr int kImageLavaBurning = 30;
inline constexpr int kImageClearFrame1 = 31;
inline constexpr int kImageClearFrame2 = 32;
inline constexpr int kImageScatterBomb = 33;
inline constexpr int kImageWild = 34;
inline constexpr int kImageEraser = 35;
inline constexpr int kImageHyphen = 36;
inline constexpr int kImageRowBomb = 37;

// ---- Tile characters ----
inline constexpr char kGlass = '#';
inline constexpr char kScatterBomb = '+';
inline constexpr char kRowBomb = '=';
inline constexpr char kLava = '^';
inline constexpr char kEraser = '!';
inline constexpr char kWild = '?';
inline constexpr char kHyphen = '-';

// Image of a letter or hyphen character.
inline constexpr int LetterImage(char c) { return c == kHyphen ? kImageHyphen : (c - 65) + 1; }

// ---- The standard 16-colour palette (0xAARRGGBB) ----
inline constexpr std::array<std::uint32_t, 16> kPalette16 = {
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};

}  // namespace tavro
