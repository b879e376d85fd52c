// Byte-exact picture encoders, so that the same pictures always give the same
// files whatever the image library's writer would add.
#pragma once

#include <vector>

#include <QImage>

#include "tools/mediagen/MediaList.h"

namespace tavro::media {

// A 24-bit, bottom-up, uncompressed BMP of the image (alpha is dropped).
Bytes EncodeBmp(const QImage& image);

// An icon file holding each image as a 32-bit entry with alpha and AND mask.
// Images must be at most 256 x 256.
Bytes EncodeIco(const std::vector<QImage>& images);

}  // namespace tavro::media
