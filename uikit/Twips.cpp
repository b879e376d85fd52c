/*
 * Converts twip measurements to pixels for a screen. TwipsPerPixel rounds 1440 / logical DPI to
 * the nearest whole number, at least 1. ClientSize divides the outer twips by it, truncating, then
 * subtracts the fixed frame, caption and menu heights in pixels.
 */
#include "uikit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavro {

namespace {

constexpr int kFrame = 3;
constexpr int kCaption = 18;
constexpr int kMenu = 19;

const QScreen* OrPrimary(const QScreen* screen) { return screen ? screen : QGuiApplication::primaryScreen(); }

}  // namespace

int TwipsPerPixel(const QScreen* screen) {
  screen = OrPrimary(screen);
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  // 96 DPI gives 15 and 120 DPI gives 12; with no usable DPI the result is 15.
  return dpi > 0 ? std::max(1, static_cast<int>(1440.0 / dpi + 0.5)) : 15;
}

QSize ClientSize(int outerTwipsWidth, int outerTwipsHeight, int twipsPerPixel, bool hasMenu, bool hasFrame) {
  int width = Px(outerTwipsWidth, twipsPerPixel);
  int height = Px(outerTwipsHeight, twipsPerPixel);
  if (hasFrame) {
    width -= 2 * kFrame;
    // For example, 4500 x 3000 twips at 15 is 300 x 200 pixels, which leaves 294 x 188 inside the
    // frame and caption.
    height -= 2 * kFrame + kCaption;
  }
  if (hasMenu) height -= kMenu;
  return {width, height};
}

QSize ClientSizeWithoutCaption(TwipsSize outer, int twipsPerPixel) {
  // The same as the framed case, with the caption's height given back.
  return ClientSize(outer, twipsPerPixel) + QSize(0, kCaption);
}

QString ScreenSizeText(const QScreen* screen) {
  screen = OrPrimary(screen);
  const QSize size = screen ? screen->size() : QSize(800, 600);
  return QString("%1 x %2").arg(size.width()).arg(size.height());
}

int StartupWidthFor(int twipsPerPixel) { return twipsPerPixel == 12 ? kSmallLayoutWidth : design::kStartup.width; }

}  // namespace tavro
