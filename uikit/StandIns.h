#pragma once
// Stand-ins drawn when a picture is missing, so the game stays playable and
// readable without its media.

#include <QImage>
#include <QString>

namespace tavro {

// The 37 tiles side by side: bevelled squares with their letter or symbol.
QImage StandInTiles();
// The GO button, normal or pressed, 32 x 32.
QImage StandInGo(bool pressed);
// A framed panel with a caption centred on it.
QImage StandInPanel(int width, int height, const QString& caption, QRgb colour);
// The radio button's note (greyed without a sound device) or the pause button's bars, 28 x 25.
QImage StandInButton(bool radio, bool greyed);
// The game-over screen: the words on a sunset.
QImage StandInGameOver(QSize size);

}  // namespace tavro
