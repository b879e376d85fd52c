#pragma once
// Which parts of the main window differ from what the window last showed: the
// window asks after each engine step and repaints those parts only.

#include <bitset>
#include <cstddef>
#include <vector>

#include "engine/Image.h"

namespace tavro {

enum class Part : std::size_t {
  Caption,
  Background,
  FieldVisible,
  StatPanVisible,
  Label3,
  Label4,
  Label5,
  LabWordList,
  Points,
  RadioVisible,
  PauseVisible,
  RadioPicture,
  Menu,
  Cursor,
  Count
};

struct ModelChanges {
  std::bitset<static_cast<std::size_t>(Part::Count)> parts;
  // Areas of the field to repaint, in the field's pixels: what the drawing
  // changed in GameScreen, and where a box or the GO button was and now is.
  std::vector<Rect> field;

  bool Has(Part part) const { return parts.test(static_cast<std::size_t>(part)); }
  void Mark(Part part) { parts.set(static_cast<std::size_t>(part)); }
  bool Empty() const { return parts.none() && field.empty(); }
};

}  // namespace tavro
