#pragma once
// Window designs are measured in twips; the screen in pixels. These helpers
// turn one into the other and give the screen-size text the layouts test.

#include <QSize>
#include <QString>

#include "engine/Layouts.h"

class QScreen;

namespace tavro {

// 1440 / the screen's logical dots per inch: 15 on an ordinary display.
int TwipsPerPixel(const QScreen* screen = nullptr);
inline int Px(int twips, int twipsPerPixel) { return twips / twipsPerPixel; }

// The classic frame the designs were sized with: a 3-pixel dialog frame, an
// 18-pixel caption and a 19-pixel menu bar. The client area of a window designed
// with an outer size of w x h twips; the caller's own menu bar comes on top.
QSize ClientSize(int outerTwipsWidth, int outerTwipsHeight, int twipsPerPixel, bool hasMenu = false,
                 bool hasFrame = true);

inline QSize ClientSize(TwipsSize outer, int twipsPerPixel, bool hasMenu = false, bool hasFrame = true) {
  return ClientSize(outer.width, outer.height, twipsPerPixel, hasMenu, hasFrame);
}

// The client area of a window with a dialog frame but no caption (the start-up window).
QSize ClientSizeWithoutCaption(TwipsSize outer, int twipsPerPixel);

// "1024 x 768": the screen size in pixels.
QString ScreenSizeText(const QScreen* screen = nullptr);

// The outer width in twips of the start-up window as it loads: the design's 2850,
// or 2928 on a display of 12 twips per pixel, which selects the smaller layouts.
int StartupWidthFor(int twipsPerPixel);

}  // namespace tavro
