/*
 * Builds the ordered list of every file in a volume's program directory: tile strip, level
 * backgrounds, theme and form pictures, buttons, icons, sounds, music tracks, then top-ten tables
 * and settings. Each entry records its name, kind and expected size, plus a deferred producer:
 * make for encoded media, lines for text data. Nothing is drawn or synthesised until a caller
 * invokes those functions.
 */
#include "tools/mediagen/MediaList.h"

#include "content/VolumeContent.h"
#include "engine/GameTables.h"
#include "engine/MediaFiles.h"
#include "tools/mediagen/Audio.h"
#include "tools/mediagen/data/DataFiles.h"
#include "tools/mediagen/pictures/ImageFiles.h"
#include "tools/mediagen/pictures/Pictures.h"

namespace tavro::media {

namespace {

// Sizes the windows and controls give the pictures.
constexpr int kThemePictureWidth = 241, kThemePictureHeight = 169;
constexpr int kFormWidth = 646, kFormHeight = 488;
constexpr int kGameOverWidth = 387, kGameOverHeight = 195;
constexpr int kStartupWidth = 203, kStartupHeight = 119;
constexpr int kButtonPictureWidth = 36, kButtonPictureHeight = 33;
constexpr int kProgramIconSizes[] = {64, 48, 32, 24, 16};

// Drawing is deferred: make calls draw only when invoked, then encodes the image as BMP; width and
// height record the size the file is expected to have.
MediaFile Bitmap(std::string name, int width, int height, std::function<QImage()> draw) {
  MediaFile file;
  file.name = std::move(name);
  file.kind = Kind::Bitmap;
  file.width = width;
  file.height = height;
  file.make = [draw = std::move(draw)] { return EncodeBmp(draw()); };
  return file;
}

// sizes must not be empty, because its first value becomes the recorded width and height; make
// draws one image per size in the given order, so the ICO holds them in that order.
MediaFile Icon(std::string name, std::vector<int> sizes, std::function<QImage(int)> draw) {
  MediaFile file;
  file.name = std::move(name);
  file.kind = Kind::Icon;
  file.width = file.height = sizes.front();
  file.iconSizes = sizes;
  file.make = [sizes, draw = std::move(draw)] {
    std::vector<QImage> images;
    for (int size : sizes) images.push_back(draw(size));
    return EncodeIco(images);
  };
  return file;
}

// Text data gets no make; playerData is set and the writer uses lines instead.
MediaFile TextData(std::string name, Kind kind, std::function<std::vector<std::string>()> lines) {
  MediaFile file;
  file.name = std::move(name);
  file.kind = kind;
  file.playerData = true;
  file.lines = std::move(lines);
  return file;
}

}  // namespace

std::vector<MediaFile> ProgramFiles(const VolumeContent& volume) {
  // The producers capture this pointer and dereference it when run, so volume must outlive the
  // returned list and every call to its make or lines.
  const VolumeContent* v = &volume;
  std::vector<MediaFile> list;
  auto name = [](std::string_view s) { return std::string(s); };

  list.push_back(Bitmap(name(files::kTiles), files::kTilesWidth, files::kTilesHeight, [] { return MakeTiles(); }));
  // One background per group 1 to 5 and theme, so 5 * kThemeCount entries.
  for (int group = 1; group <= 5; ++group) {
    for (int theme = 1; theme <= kThemeCount; ++theme) {
      list.push_back(Bitmap(files::LevelBackground(group, theme), kFieldWidth, kFieldHeight,
                            [v, group, theme] { return MakeLevelBackground(*v, group, theme); }));
    }
  }
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    list.push_back(Bitmap(files::ThemePicture(theme), kThemePictureWidth, kThemePictureHeight,
                          [v, theme] { return MakeThemePicture(*v, theme); }));
  }
  list.push_back(Bitmap(name(files::kThemeForm), kFormWidth, kFormHeight, [v] { return MakeThemeForm(*v); }));
  list.push_back(Bitmap(name(files::kGameBackground), kFormWidth, kFormHeight, [v] { return MakeGameBackdrop(*v); }));
  list.push_back(Bitmap(name(files::kTitle), kFormWidth, kFormHeight, [v] { return MakeTitle(*v); }));
  list.push_back(Bitmap(name(files::kThemeCompleted), kFieldWidth, kFieldHeight,
                        [v] { return MakeThemeCompleted(*v); }));
  list.push_back(Bitmap(name(files::kLogo), kFormWidth, kFormHeight, [v] { return MakeLogo(*v); }));
  list.push_back(Bitmap(name(files::kGameOver), kGameOverWidth, kGameOverHeight, [] { return MakeGameOver(); }));
  // Only the first volume's start-up window has a picture.
  if (volume.number == 1) {
    list.push_back(Bitmap(name(files::kStartup), kStartupWidth, kStartupHeight, [] { return MakeStartup(); }));
  }
  list.push_back(Bitmap(name(files::kRadio), kButtonPictureWidth, kButtonPictureHeight,
                        [] { return MakeRadio(true); }));
  list.push_back(Bitmap(name(files::kRadioDisabled), kButtonPictureWidth, kButtonPictureHeight,
                        [] { return MakeRadio(false); }));
  list.push_back(Bitmap(name(files::kPause), kButtonPictureWidth, kButtonPictureHeight, [] { return MakePause(); }));
  list.push_back(Bitmap(name(files::kTopTenBackground), kFormWidth, kFormHeight,
                        [v] { return MakeTopTenBackground(*v); }));
  // Both Go icons hold one image at kGoSize, and the drawing ignores the size it is given.
  list.push_back(Icon(name(files::kGoIcon), {kGoSize}, [](int) { return MakeGo(false); }));
  list.push_back(Icon(name(files::kGoPressedIcon), {kGoSize}, [](int) { return MakeGo(true); }));
  // Sizes run from 64 down to 16, so the entry records 64 as its width and height.
  list.push_back(Icon(name(files::kProgramIcon), std::vector<int>(std::begin(kProgramIconSizes), std::end(kProgramIconSizes)),
                      [v](int size) { return MakeProgramIcon(size, v->number); }));

  // Each cue keeps only the string_view, so the text it views must stay alive until make runs.
  auto wave = [&list](std::string_view file) {
    MediaFile f;
    f.name = std::string(file);
    f.kind = Kind::Wave;
    f.make = [file] { return MakeWave(file); };
    list.push_back(std::move(f));
  };
  for (std::string_view file : cue::kSharedCueFiles) wave(file);
  for (const ThemeContent& theme : volume.themes) wave(theme.sound);
  // Tracks 0 through 19, the range MakeMidi is declared for.
  for (int track = 0; track <= 19; ++track) {
    MediaFile f;
    f.name = files::TrackFile(track);
    f.kind = Kind::Midi;
    f.make = [track] { return MakeMidi(track); };
    list.push_back(std::move(f));
  }

  // Each theme's table is written under the file name its theme content gives.
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    list.push_back(TextData(std::string(volume.Theme(theme).topTenFile), Kind::TopTenTable,
                            [v, theme] { return StartingTopTen(*v, theme); }));
  }
  list.push_back(TextData(name(files::kSettings), Kind::Settings, [] { return StartingSettings(); }));
  return list;
}

}  // namespace tavro::media
