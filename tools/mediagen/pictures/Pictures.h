// Every picture of the game, drawn at its final size.
#pragma once

#include <vector>

#include <QImage>

namespace tavro {
struct VolumeContent;
}

namespace tavro::media {

// The 37 tile images side by side, image n at x = 16 (n - 1).
QImage MakeTiles();

// The level background "GS<group>-<theme>.bmp" (378 x 333) with the framed well.
QImage MakeLevelBackground(const VolumeContent& volume, int group, int theme);
// The theme's picture (241 x 169) that the theme form presents.
QImage MakeThemePicture(const VolumeContent& volume, int theme);
// The theme form's background with the six theme pictures under their click areas.
QImage MakeThemeForm(const VolumeContent& volume);

QImage MakeTitle(const VolumeContent& volume);
QImage MakeGameBackdrop(const VolumeContent& volume);
QImage MakeThemeCompleted(const VolumeContent& volume);
QImage MakeLogo(const VolumeContent& volume);
QImage MakeGameOver();
QImage MakeStartup();
QImage MakeTopTenBackground(const VolumeContent& volume);

// The pictures of the two 3-D buttons beside the field.
QImage MakeRadio(bool enabled);
QImage MakePause();

// The GO button, up or pressed in (32 x 32, transparent around it).
QImage MakeGo(bool pressed);
// The program's icon at one size, for volume 1 or 2.
QImage MakeProgramIcon(int size, int volume);

}  // namespace tavro::media
