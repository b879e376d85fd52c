#pragma once
// Pictures from the program's directory, and the stand-ins drawn when one is
// missing so the game stays playable without its media.

#include <filesystem>
#include <string_view>

#include <QImage>
#include <QString>

#include "engine/Image.h"

namespace tavro {

// The picture `name` of `directory`, its name matched without regard to case;
// a null image when it is missing or unreadable.
QImage LoadQImage(const std::filesystem::path& directory, std::string_view name);

Image ToImage(const QImage& picture);
// A view of the engine's pixels; valid while `image` is unchanged.
QImage AsQImage(const Image& image);

// The 37 tiles side by side: bevelled squares with their letter or symbol.
QImage StandInTiles();
// The GO button, normal or pressed, 32 x 32.
QImage StandInGo(bool pressed);
// A framed panel with a caption centred on it.
QImage StandInPanel(int width, int height, const QString& caption, QRgb colour);

}  // namespace tavro
