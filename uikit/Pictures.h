#pragma once
// Pictures from the program's directory, and the engine's pixels as Qt images.

#include <filesystem>
#include <string_view>

#include <QImage>

#include "engine/Image.h"

namespace tavro {

// The picture `name` of `directory`, its name matched without regard to case;
// a null image when it is missing or unreadable.
QImage LoadQImage(const std::filesystem::path& directory, std::string_view name);

Image ToImage(const QImage& picture);
// A view of the engine's pixels; valid while `image` is unchanged.
QImage AsQImage(const Image& image);
// The same view for an image known to be opaque (alpha 0xFF throughout, as every
// picture the field is made of): drawn as a plain copy, with no blending.
QImage AsOpaqueQImage(const Image& image);

}  // namespace tavro
