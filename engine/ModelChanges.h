#pragma once
// Which parts of the main window differ from what the window last showed: the
// window asks after each engine step and repaints those parts only.

#include <bitset>
#include <cstddef>
#include <vector>

#include "engine/Image.h"
#include "engine/StatusPanel.h"

namespace tavro {

enum class Part : std::size_t {
  Caption,
  Background,
  FieldVisible,
  StatPanVisible,
  RadioVisible,
  PauseVisible,
  RadioPicture,
  Menu,
  Cursor,
  Count
};

struct ModelChanges {
  std::bitset<static_cast<std::size_t>(Part::Count)> parts;
  // The status labels whose text changed, by row of kStatusLabels.
  std::bitset<kStatusLabelCount> labels;
  // Areas of the field to repaint, in the field's pixels: what the drawing
  // changed in GameScreen, and where a box or the GO button was and now is.
  std::vector<Rect> field;

  bool Has(Part part) const { return parts.test(static_cast<std::size_t>(part)); }
  bool Has(std::string StatusTexts::*text) const { return labels.test(StatusLabelIndex(text)); }
  void Mark(Part part) { parts.set(static_cast<std::size_t>(part)); }
  bool Empty() const { return parts.none() && labels.none() && field.empty(); }
};

}  // namespace tavro
