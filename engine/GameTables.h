#pragma once
// The game's constant tables: geometry, speeds, odds, rewards, sound cues,
// key codes, palette and message texts. Both volumes share every value here.

#include <array>
#include <cstdint>
#include <string_view>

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

// ---- Levels ----
inline constexpr std::array<int, 10> kLevelWordCounts = {3, 4, 4, 5, 4, 5, 5, 4, 5, 6};
inline constexpr std::array<int, 10> kFallIntervalMs = {900, 700, 600, 500, 500, 400, 350, 350, 300, 300};
inline constexpr std::array<int, 10> kPictureGroup = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
inline constexpr int kPointsIntervalMs = 1;
inline constexpr int kDesignFallIntervalMs = 1000;
inline constexpr std::int32_t kWordPointsStart = 3000000;
inline constexpr std::int32_t kWordPointsStep = 1000;
inline constexpr double kColumnStackBonus = 100000;
inline constexpr int kThemeCompletedLevel = 127;

// ---- Pair spawning ----
struct SpecialTileOdds {
  char tile;
  int image;
  int firstLevel;
  std::array<int, 3> box0Range;  // by difficulty 1..3
  int box1Range;
};
// In the order of the draws; a later hit overrides an earlier one.
inline constexpr std::array<SpecialTileOdds, 6> kSpecialTileOdds = {{
    {kWild, kImageWild, 1, {55, 100, 200}, 100},
    {kEraser, kImageEraser, 1, {50, 55, 90}, 55},
    {kGlass, kImageGlass, 3, {45, 55, 125}, 80},
    {kLava, kImageLava, 1, {200, 90, 70}, 90},
    {kScatterBomb, kImageScatterBomb, 4, {800, 390, 200}, 390},
    {kRowBomb, kImageRowBomb, 5, {200, 250, 550}, 250},
}};
inline constexpr int kSpecialHitBelow = 4;  // a draw from 1 to N hits when below this
inline constexpr std::array<int, 3> kHelpRange = {175, 525, 1500};
inline constexpr int kHelpHitBelow = 51;

// ---- Themes ----
inline constexpr std::array<std::string_view, 6> kRewardCodes = {
    "QKVTURNPAGE", "QKVJOKR", "QKVSWEEP", "QKVSOFT", "QKVSKIP", "QKVSCORES"};

// ---- The standard 16-colour palette (0xAARRGGBB) ----
inline constexpr std::array<std::uint32_t, 16> kPalette16 = {
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};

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

// ---- Timed waits (seconds) ----
inline constexpr double kClearFrameWait = 0.09;
inline constexpr double kGlassWait = 0.05;
inline constexpr double kLavaWait = 0.5;
inline constexpr double kThemeCompletionWait = 5.0;
inline constexpr double kThemePresentationWait = 2.5;
inline constexpr double kIntroWait = 4.0;

// ---- Message texts ----
namespace msg {
inline constexpr std::string_view kPaused = "Your game is paused.";
inline constexpr std::string_view kThemeReward =
    "You have earned a peek at one of TAVRO' Secret Cheat Codes!  Be sure to write it down and "
    "remember which theme you played when you received the Secret Cheat Code.  Collect all six "
    "Secret Cheat Codes and use them to enter the Super Secret Cheat Code!";
inline constexpr std::string_view kRewardLabel = "Secret Cheat Code: ";
inline constexpr std::string_view kRewardRefused =
    "Normally you would receive a Secret Cheat Code for completing a theme.  However, TAVRO has "
    "detected that you 'cheated' to complete this theme and therefore will NOT receive a Secret "
    "Cheat Code.  Sorry, try again!";
inline constexpr std::string_view kSuperCheatActive = "Super Cheat Code Active!";
inline constexpr std::string_view kSuperCheatScore = "Score X 2 = ";
inline constexpr std::string_view kNewGameQuestion = "Are you sure you want to start a new game?";
inline constexpr std::string_view kNewGameTitle = "NEW GAME";
inline constexpr std::string_view kExitQuestion = "Do you really want to leave this great game?";
inline constexpr std::string_view kExitTitle = "EXIT GAME";
}  // namespace msg

// ---- Status texts ----
namespace label {
inline constexpr std::string_view kScorePrefix = "Score: ";
inline constexpr std::string_view kScoreInitial = "Score: 000000";
inline constexpr std::string_view kLevelPrefix = "Level:";
inline constexpr std::string_view kWordsPrefix = "Words:";
inline constexpr std::string_view kPointsInitial = "3,000,000";
inline constexpr std::string_view kThemeCaptionPrefix = "TAVRO - ";
}  // namespace label

}  // namespace tavro
