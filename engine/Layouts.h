#pragma once
// The windows' designed outer sizes in twips, in the normal layout and in the
// smaller one a display of 12 twips per pixel (120 dots per inch) gets. Plain
// figures, so the start-up order and every window read the same ones.

#include <cstddef>

namespace tavro {

// The start-up window's outer width in twips on a display of 12 twips per pixel.
// Kept in StartupWidth, it selects the windows' smaller layouts.
inline constexpr int kSmallLayoutWidth = 2928;

enum class Layout : std::size_t { Normal, Small };
inline constexpr std::size_t kLayoutCount = 2;

constexpr Layout LayoutFor(int startupWidth) {
  return startupWidth == kSmallLayoutWidth ? Layout::Small : Layout::Normal;
}

// An outer size in twips.
struct TwipsSize {
  int width;
  int height;
  bool operator==(const TwipsSize&) const = default;
};

// A window's outer size in each layout.
struct WindowSize {
  TwipsSize normal;
  TwipsSize small;
  constexpr TwipsSize In(Layout layout) const { return layout == Layout::Small ? small : normal; }
};

namespace design {

// The main window's size; the intro, the top ten and the theme form cover it.
inline constexpr TwipsSize kFull{9697, 7320};

inline constexpr WindowSize kMainForm{kFull, {7755, 6413}};
inline constexpr WindowSize kTopTen{kFull, {7755, 5873}};
inline constexpr WindowSize kLevels{kFull, {7745, 5873}};
// The theme form in the normal layout on an 800 x 600 screen.
inline constexpr TwipsSize kLevelsAt800{9682, 7267};
// The small game-over screen also needs a screen of 1024 x 768 or 800 x 600.
inline constexpr WindowSize kOverForm{{5775, 2910}, {4640, 2340}};
inline constexpr TwipsSize kAboutForm{3765, 4635};
inline constexpr TwipsSize kAskNameForm{4920, 2535};
inline constexpr TwipsSize kOrderForm{9615, 6510};

// The start-up window as designed, on a 1024 x 768 screen, and in the small
// layout on an 800 x 600 screen.
inline constexpr TwipsSize kStartup{2850, 1470};
inline constexpr TwipsSize kStartupAt1024{2500, 1500};
inline constexpr TwipsSize kStartupSmallAt800{2520, 1520};
// The intro window as designed, and as its load sizes it.
inline constexpr TwipsSize kIntroDesign{9315, 5610};
inline constexpr WindowSize kIntro{kFull, {7755, 5873}};

}  // namespace design

}  // namespace tavro
