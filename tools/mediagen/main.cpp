// mediagen: draws, synthesises and composes every media file of the game and
// writes them, with the starting data files, into the program directories.
//
//   mediagen [--only TEXT] [--fresh-data | --data-only] <volume 1 directory> [<volume 2 directory>]
//   mediagen --icons <volume 1 directory> <volume 2 directory>
//                                     the desktop icons, <size>.png

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "content/VolumeContent.h"
#include "tools/mediagen/Generate.h"

int main(int argc, char** argv) {
  // Pictures are drawn off screen; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  if (argc == 4 && std::string(argv[1]) == "--icons") {
    try {
      for (int i = 0; i < 2; ++i) {
        const auto& volume = i == 0 ? tavro::Volume1() : tavro::Volume2();
        const int written = tavro::media::GenerateDesktopIcons(volume, argv[2 + i]);
        std::printf("mediagen: %s: %d icons written\n", argv[2 + i], written);
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "mediagen: %s\n", error.what());
      return 1;
    }
    return 0;
  }

  tavro::media::GenerateOptions options;
  std::vector<std::string> directories;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--only" && i + 1 < argc) {
      options.only = argv[++i];
    } else if (arg == "--fresh-data") {
      options.freshData = true;
    } else if (arg == "--data-only") {
      options.dataOnly = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "mediagen: unknown option %s\n", arg.c_str());
      return 2;
    } else {
      directories.push_back(arg);
    }
  }
  if (directories.empty() || directories.size() > 2) {
    std::fprintf(stderr, "usage: mediagen [--only TEXT] [--fresh-data | --data-only] <volume 1 dir> [<volume 2 dir>]\n");
    return 2;
  }

  try {
    for (std::size_t i = 0; i < directories.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const auto& volume = i == 0 ? tavro::Volume1() : tavro::Volume2();
      const int written = tavro::media::GenerateProgramDirectory(volume, directories[i], options);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("mediagen: %s: %d files written in %.1f s\n", directories[i].c_str(), written, seconds);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mediagen: %s\n", error.what());
    return 1;
  }
  return 0;
}
