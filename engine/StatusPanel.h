#pragma once
// The main window's status panel, one row per label: the model's text it shows
// (or a heading's fixed text), its object name, its look and its place in each
// layout. The model's change tracking and the window's build, layout and render
// all read this table, so a new label is a new row (and its text below).

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "engine/Layouts.h"
#include "engine/Texts.h"

namespace tavro {

// The texts of the status panel, as the model holds them.
struct StatusTexts {
  std::string Label3{label::kScoreInitial};
  std::string Label4 = "Level: 1";
  std::string Label5 = "Words: 4";
  std::string LabWordList;
  std::string Points{label::kPointsInitial};
};

enum class LabelLook { RedOnWhite, BlackOnWhite, BlueHeading };

// A place in the status panel in twips.
struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};
using LayoutPlaces = std::array<TwipsRect, kLayoutCount>;
constexpr LayoutPlaces InBoth(TwipsRect place) { return {place, place}; }

struct StatusLabel {
  const char* name;
  std::string StatusTexts::*text;  // nullptr: a heading
  const char* heading;             // a heading's text
  LabelLook look;
  LayoutPlaces place;              // by Layout
  constexpr const TwipsRect& In(Layout layout) const { return place[static_cast<std::size_t>(layout)]; }
};

// In the order the labels are made.
inline constexpr StatusLabel kStatusLabels[] = {
    {"Label3", &StatusTexts::Label3, nullptr, LabelLook::RedOnWhite, InBoth({120, 120, 1932, 336})},
    {"Label5", &StatusTexts::Label5, nullptr, LabelLook::RedOnWhite, InBoth({2160, 120, 1332, 336})},
    {"Label4", &StatusTexts::Label4, nullptr, LabelLook::RedOnWhite, InBoth({3600, 120, 1932, 336})},
    {"Label7", nullptr, "Active Word", LabelLook::BlueHeading, InBoth({120, 600, 1695, 255})},
    {"LabWordList", &StatusTexts::LabWordList, nullptr, LabelLook::BlackOnWhite, InBoth({120, 840, 1695, 330})},
    {"Label8", nullptr, "Word Points", LabelLook::BlueHeading, InBoth({3840, 600, 1695, 255})},
    {"Points", &StatusTexts::Points, nullptr, LabelLook::BlackOnWhite, InBoth({3840, 840, 1695, 330})},
    // The next pair's caption, in the free middle between the active word and
    // the points; shown only while the next pair is.
    {"LabNext", nullptr, "Next", LabelLook::BlueHeading, InBoth({1935, 600, 1785, 255})},
};
inline constexpr std::size_t kStatusLabelCount = std::size(kStatusLabels);

// The row that shows `text`.
constexpr std::size_t StatusLabelIndex(std::string StatusTexts::*text) {
  for (std::size_t row = 0; row < kStatusLabelCount; ++row)
    if (kStatusLabels[row].text == text) return row;
  return kStatusLabelCount;
}

}  // namespace tavro
