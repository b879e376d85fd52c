/*
 * Each picture maker here ignores its content arguments and returns a gray image of one fixed size
 * from NewImage; MakeProgramIcon makes a square of side s.
 */
#include "tools/mediagen/Pictures.h"
#include "tools/mediagen/Paint.h"
namespace tavro::media {
// 378 by 333 serves both the level backgrounds and the completed-theme picture.
QImage MakeLevelBackground(const VolumeContent&, int, int) { return NewImage(378, 333, Qt::gray); }
QImage MakeThemePicture(const VolumeContent&, int) { return NewImage(241, 169, Qt::gray); }
// 646 by 488 matches the form size MediaList.cpp records for these full-window pictures.
QImage MakeThemeForm(const VolumeContent&) { return NewImage(646, 488, Qt::gray); }
QImage MakeTitle(const VolumeContent&) { return NewImage(646, 488, Qt::gray); }
QImage MakeGameBackdrop(const VolumeContent&) { return NewImage(646, 488, Qt::gray); }
QImage MakeThemeCompleted(const VolumeContent&) { return NewImage(378, 333, Qt::gray); }
QImage MakeLogo(const VolumeContent&) { return NewImage(646, 488, Qt::gray); }
QImage MakeGameOver() { return NewImage(387, 195, Qt::gray); }
QImage MakeStartup() { return NewImage(203, 119, Qt::gray); }
QImage MakeTopTenBackground(const VolumeContent&) { return NewImage(646, 488, Qt::gray); }
QImage MakeRadio(bool) { return NewImage(36, 33, Qt::gray); }
QImage MakePause() { return NewImage(36, 33, Qt::gray); }
QImage MakeGo(bool) { return NewImage(32, 32, Qt::gray); }
QImage MakeProgramIcon(int s) { return NewImage(s, s, Qt::gray); }
}
