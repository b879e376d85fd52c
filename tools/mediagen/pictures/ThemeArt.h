// The theme scenes as the pictures use them.
#pragma once

#include <QImage>
#include <QString>

namespace tavro {
struct VolumeContent;
}

namespace tavro::media {

// 0..5 the first volume's themes, 6..11 the second's.
int SceneIndex(const VolumeContent& volume, int theme);
// A theme's scene in the mood of picture group 1..5.
QImage ThemeScene(int index, int group, int width, int height);
// A theme's scene in the mood it is presented in on the theme form.
QImage PresentationScene(int index, int width, int height);
// The theme's name on a dark ribbon along the bottom, and a thin bevel.
void ThemeCaption(QImage& image, const QString& name);

}  // namespace tavro::media
