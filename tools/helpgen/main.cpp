// helpgen: gathers one help file's sources into a folder the help generator
// reads: every file of each source folder in turn (a later folder's file of the
// same name replaces an earlier one) and, with --tiles, the tile pictures cut
// from the game's own tile strip, so the help shows exactly what falls.
//
//   helpgen [--tiles <Tiles.bmp>] <staging dir> <source dir>...

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <QImage>
#include <QString>

namespace fs = std::filesystem;

namespace {

constexpr int kTileSize = 16;
constexpr int kTileCount = 37;
// Shown at twice their size: the tiles are pixel art and 16 pixels are tiny in a page.
constexpr int kShownSize = 32;

bool CopySources(const fs::path& source, const fs::path& staging) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
    if (!entry.is_regular_file()) continue;
    fs::copy_file(entry.path(), staging / entry.path().filename(), fs::copy_options::overwrite_existing, error);
    if (error) {
      std::fprintf(stderr, "helpgen: cannot copy %s: %s\n", entry.path().c_str(), error.message().c_str());
      return false;
    }
  }
  if (error) std::fprintf(stderr, "helpgen: cannot read %s: %s\n", source.c_str(), error.message().c_str());
  return !error;
}

// tile01.png ... tile37.png, numbered as the game numbers its tile images.
bool CutTiles(const fs::path& strip, const fs::path& staging) {
  const QImage tiles(QString::fromStdString(strip.string()));
  if (tiles.width() < kTileSize * kTileCount || tiles.height() < kTileSize) {
    std::fprintf(stderr, "helpgen: %s is not the tile strip\n", strip.c_str());
    return false;
  }
  for (int n = 1; n <= kTileCount; ++n) {
    const QImage tile = tiles.copy((n - 1) * kTileSize, 0, kTileSize, kTileSize)
                            .scaled(kShownSize, kShownSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    char name[16];
    std::snprintf(name, sizeof name, "tile%02d.png", n);
    if (!tile.save(QString::fromStdString((staging / name).string()), "PNG")) {
      std::fprintf(stderr, "helpgen: cannot write %s\n", name);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path tiles;
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--tiles" && i + 1 < argc) {
      tiles = argv[++i];
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.size() < 2) {
    std::fprintf(stderr, "usage: helpgen [--tiles <Tiles.bmp>] <staging dir> <source dir>...\n");
    return 2;
  }

  // A fresh folder each time, so a page removed from the sources leaves the help too.
  const fs::path staging = paths.front();
  std::error_code error;
  fs::remove_all(staging, error);
  fs::create_directories(staging, error);
  if (error) {
    std::fprintf(stderr, "helpgen: cannot create %s: %s\n", staging.c_str(), error.message().c_str());
    return 1;
  }
  for (std::size_t i = 1; i < paths.size(); ++i) {
    if (!CopySources(paths[i], staging)) return 1;
  }
  if (!tiles.empty() && !CutTiles(tiles, staging)) return 1;
  return 0;
}
