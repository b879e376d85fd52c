#pragma once
// Pictures from the program's directory, and the engine's pixels as Qt images.

#include <filesystem>
#include <optional>
#include <string_view>

#include <QImage>
#include <QSize>

#include "engine/Image.h"

namespace tavro {

// Picture files larger than this are not ours; they are not read.
inline constexpr std::size_t kMaxPictureBytes = 32u << 20;

// The picture in a file's bytes (BMP, ICO or any format Qt reads, told by content).
// A null image when the bytes are no picture, when decoding reports an error, or
// when a bitmap holds fewer pixel bytes than its header declares: a cut-off file
// would otherwise decode with its missing part black.
QImage DecodePicture(std::string_view bytes);

// The size the game needs a picture at, for those drawn at one exact size (the tile
// strip and the pictures of the play field); nullopt for any other name.
std::optional<QSize> NeededSize(std::string_view name);

// The picture a file named `name` holds: DecodePicture, and null when the game
// needs it at another size.
QImage PictureFromBytes(std::string_view name, std::string_view bytes);

// The picture `name` of `directory`, its name matched without regard to case.
// A null image when it is missing, unreadable, not a regular file, damaged, or not
// the size the game needs (NeededSize): the caller then shows its stand-in.
QImage LoadQImage(const std::filesystem::path& directory, std::string_view name);

Image ToImage(const QImage& picture);
// A view of the engine's pixels; valid while `image` is unchanged.
QImage AsQImage(const Image& image);
// The same view for an image known to be opaque (alpha 0xFF throughout, as every
// picture the field is made of): drawn as a plain copy, with no blending.
QImage AsOpaqueQImage(const Image& image);

}  // namespace tavro
