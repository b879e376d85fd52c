#pragma once
// The sound cues with their file names, the announcements of special tiles and
// the music's track numbers.

#include <array>
#include <string_view>

#include "engine/Geometry.h"

namespace tavro {

// ---- Sound cues ----
namespace cue {
inline constexpr std::string_view kPellimar = "pellimar.wav";
inline constexpr std::string_view kTitle = "Title.wav";
inline constexpr std::string_view kRadio = "Radio.wav";
inline constexpr std::string_view kLevel = "level.wav";
inline constexpr std::string_view kClick = "Click.wav";
inline constexpr std::string_view kTopTen = "TopTen.wav";
inline constexpr std::string_view kRotate = "Rotate.wav";
inline constexpr std::string_view kWild2 = "Wild2.wav";
inline constexpr std::string_view kBoxHit = "BoxHit.wav";
inline constexpr std::string_view kPbomb = "Pbomb.wav";
inline constexpr std::string_view kSbomb = "Sbomb.wav";
inline constexpr std::string_view kGlass = "Glass.wav";
inline constexpr std::string_view kWild = "Wild.wav";
inline constexpr std::string_view kLava = "Lava.wav";
inline constexpr std::string_view kEraser = "Eraser.wav";
inline constexpr std::string_view kPbomb2 = "Pbomb2.wav";
inline constexpr std::string_view kSbomb2 = "Sbomb2.wav";
inline constexpr std::string_view kGlass2 = "Glass2.wav";
inline constexpr std::string_view kLava2 = "Lava2.wav";
inline constexpr std::string_view kEraser2 = "Eraser2.wav";
inline constexpr std::string_view kClearBox = "ClearBox.wav";
inline constexpr std::string_view kOver = "Over.wav";
inline constexpr std::string_view kLevel2 = "level2.wav";
// Spellings used at some sites; names are matched without regard to case.
inline constexpr std::string_view kLevel2Capital = "Level2.wav";
inline constexpr std::string_view kPellimarCapital = "Pellimar.wav";

// Every shared cue file, once.
inline constexpr std::array<std::string_view, 23> kSharedCueFiles = {
    kPellimar, kTitle, kRadio, kLevel, kClick, kTopTen, kRotate, kWild2,
    kBoxHit, kPbomb, kSbomb, kGlass, kWild, kLava, kEraser, kPbomb2,
    kSbomb2, kGlass2, kLava2, kEraser2, kClearBox, kOver, kLevel2};
}  // namespace cue

// The sound a new pair announces for each special tile, in announcement order.
struct SpecialAnnouncement {
  char tile;
  std::string_view cue;
};
inline constexpr std::array<SpecialAnnouncement, 6> kSpecialAnnouncements = {{
    {kRowBomb, cue::kPbomb},
    {kScatterBomb, cue::kSbomb},
    {kGlass, cue::kGlass},
    {kWild, cue::kWild},
    {kLava, cue::kLava},
    {kEraser, cue::kEraser},
}};

// ---- Music device commands ----
namespace music {
inline constexpr int kTrackCount = 20;         // Midi0.mid to Midi19.mid
inline constexpr int kRandomTrackRange = 19;   // a random tune is 1 to 19
inline constexpr int kAutoTrackWrap = 8;       // GO, level set-up, end of piece
inline constexpr int kRadioTrackWrap = 7;      // radio button, R and F3
}  // namespace music

}  // namespace tavro
