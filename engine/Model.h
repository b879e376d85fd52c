#pragma once
// What the main window shows, as plain data. The engine writes it; the window
// renders it and nothing else.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/GameTables.h"
#include "engine/Image.h"
#include "engine/ModelChanges.h"
#include "engine/StatusPanel.h"

namespace tavro {

enum class MenuItem : std::size_t {
  NewGame, Load, Save, Exit,
  Easy, Norm, Hard, Gravity,
  Sounds, Music, ShowNextPair, ShowLandingSpot,
  ECheat, SCheat,
  PUSA, PUK,
  UsingHelp, HowToPlay, TopTen, About,
  Count
};
inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuItem::Count);

struct MenuState {
  bool enabled = true;
  bool checked = false;
  bool operator==(const MenuState&) const = default;
};

enum class Cursor { Default, Hourglass };

struct TimerState {
  bool enabled = false;
  int interval = 0;  // milliseconds
};

// One of the two 16 x 16 boxes of the falling pair.
struct Sprite {
  bool visible = false;
  int left = 0;
  int top = 0;
  int image = 0;  // tile image number, 1 to 37; 0 before the first pair
  bool operator==(const Sprite&) const = default;
};

// The status panel's texts (Label3, Label4, Label5, LabWordList, Points) come
// from StatusTexts.
struct Model : StatusTexts {
  Model();

  Image GameScreen;  // the field's persistent image: background and landed tiles
  Image Picture1;    // untouched copy of the background that erased cells come from
  std::array<Sprite, 2> MainBox;

  bool GameScreenVisible = false;
  bool StatPanVisible = false;
  bool Command3D1Visible = false;  // radio button
  bool Command3D2Visible = false;  // pause button
  bool GoButtonVisible = false;
  bool GoButtonPressed = false;    // shows "Go2.ico" instead of "Go.ico"
  bool RadioGreyed = false;        // no sound device: the radio shows its greyed picture

  std::string Caption;     // main window caption
  std::string Background;  // main window background picture; empty: plain blue

  std::array<MenuState, kMenuItemCount> Menu;
  MenuState& MenuAt(MenuItem item) { return Menu[static_cast<std::size_t>(item)]; }
  const MenuState& MenuAt(MenuItem item) const { return Menu[static_cast<std::size_t>(item)]; }

  Cursor MousePointer = Cursor::Default;
  bool KeyPreview = false;  // the main window's key handling

  TimerState GameTimer{false, kDesignFallIntervalMs};
  TimerState Tmr_Points{false, kPointsIntervalMs};

  // What changed since the last call (the first call: everything), for the window
  // to repaint; from then on the model counts as shown as it is now.
  ModelChanges TakeChanges();

 private:
  // What the window was last given, apart from the field's pixels, which
  // GameScreen tracks itself.
  struct Shown {
    std::string Caption, Background;
    StatusTexts labels;
    bool GameScreenVisible = false, StatPanVisible = false, Command3D1Visible = false, Command3D2Visible = false;
    bool RadioGreyed = false, GoButtonVisible = false, GoButtonPressed = false;
    std::array<Sprite, 2> MainBox;
    std::array<MenuState, kMenuItemCount> Menu;
    Cursor MousePointer = Cursor::Default;
  };
  Shown Current() const;
  std::optional<Shown> shown_;
};

}  // namespace tavro
