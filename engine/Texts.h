/*
 * Holds the fixed texts of the message boxes (namespace msg) and of the status panel (namespace
 * label) as string_view constants. Engine code joins the label prefixes with values it formats, so
 * each prefix's trailing space, or its absence, is part of what the player sees.
 */
#pragma once
// The texts of the message boxes and the status panel.

#include <string_view>

namespace tavro {

// ---- Message texts ----
namespace msg {
inline constexpr std::string_view kPaused = "Your game is paused.";
inline constexpr std::string_view kThemeReward =
    "You have earned a peek at one of TAVRO' Secret Cheat Codes!  Be sure to write it down and "
    "remember which theme you played when you received the Secret Cheat Code.  Collect all six "
    "Secret Cheat Codes and use them to enter the Super Secret Cheat Code!";
inline constexpr std::string_view kRewardLabel = "Secret Cheat Code: ";
// Shown in place of the reward when the session's Cheat::Used flag is set, for example after
// SkipLevel runs past the tenth level.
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
inline constexpr std::string_view kFileErrorTitle = "File Error";
inline constexpr std::string_view kTopTenUnreadable = "The top ten table could not be read.";
inline constexpr std::string_view kTopTenUnsaved = "The top ten table could not be saved.";
// SaveSettings shows this with kFileErrorTitle once per run of failed writes; a successful write
// lets it show again.
inline constexpr std::string_view kSettingsUnsaved = "The settings could not be saved.";
// Restore shows this with kLoadedTitle once the record's values are in the session.
inline constexpr std::string_view kLoaded = "Your game has been loaded.";
inline constexpr std::string_view kLoadedTitle = "Game Loaded";
}  // namespace msg

// ---- Status texts ----
namespace label {
// Restore shows the score as this prefix plus FormatGrouped(Score), and shows kScoreInitial
// instead when the score is 0.
inline constexpr std::string_view kScorePrefix = "Score: ";
inline constexpr std::string_view kScoreInitial = "Score: 000000";
inline constexpr std::string_view kLevelPrefix = "Level:";
inline constexpr std::string_view kWordsPrefix = "Words:";
// The grouped form of kWordPointsStart, which is 3000000; PrepareNewGame sets the same text again
// through FormatGrouped.
inline constexpr std::string_view kPointsInitial = "3,000,000";
// ShowThemeCaption puts this before the upper-cased name of the chosen theme.
inline constexpr std::string_view kThemeCaptionPrefix = "TAVRO - ";
}  // namespace label

}  // namespace tavro
