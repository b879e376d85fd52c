// Writes one volume's media and data files into its program directory.
#pragma once

#include <filesystem>
#include <string>

namespace tavro {
struct VolumeContent;
}

namespace tavro::media {

struct GenerateOptions {
  std::string only;         // when set, only files whose name contains this text
  bool freshData = false;   // also overwrite the top-ten tables and the settings
  bool dataOnly = false;    // only the starting data files, fresh: what an installation ships
};

// Makes every listed file. A media file is rewritten only when its bytes change;
// player data only when it is missing (or freshData). Returns the number of files
// written; throws std::runtime_error when a file cannot be written.
int GenerateProgramDirectory(const VolumeContent& volume, const std::filesystem::path& directory,
                             const GenerateOptions& options = {});

// The volume's icon for the desktop's icon theme: "<size>.png" in `directory`
// for every size a launcher may ask for. Returns the number of files written.
int GenerateDesktopIcons(const VolumeContent& volume, const std::filesystem::path& directory);
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace tavro::media
