// Every file a program opens from its directory, with how it is made and what it
// must look like: the generator writes exactly this list, and the checks read it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavro {
struct VolumeContent;
}

namespace tavro::media {

using Bytes = std::vector<std::uint8_t>;

enum class Kind {
  Bitmap,       // 24-bit BMP (also under another extension, as "Logo.dat")
  Icon,         // ICO with one or more sizes
  Wave,         // 16-bit PCM WAV
  Midi,         // Standard MIDI File
  TopTenTable,  // 30 lines: name, score, level tag per entry
  Settings,     // game.dat
};

struct MediaFile {
  std::string name;
  Kind kind = Kind::Bitmap;
  // Bitmaps: the fixed size; icons: the size of every image, in file order.
  int width = 0;
  int height = 0;
  std::vector<int> iconSizes;
  // Player data (top-ten tables, settings) is written only where it is missing,
  // so rebuilding never wipes a player's records or choices.
  bool playerData = false;
  // Media: the file's bytes. Text data: its lines, written in Windows-1252 with CR LF.
  std::function<Bytes()> make;
  std::function<std::vector<std::string>()> lines;
};

// The files of one volume's program directory, in a fixed order.
std::vector<MediaFile> ProgramFiles(const VolumeContent& volume);

}  // namespace tavro::media
