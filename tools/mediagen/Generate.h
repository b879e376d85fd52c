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
};

// Makes every listed file. A media file is rewritten only when its bytes change;
// player data only when it is missing (or freshData). Returns the number of files
// written; throws std::runtime_error when a file cannot be written.
int GenerateProgramDirectory(const VolumeContent& volume, const std::filesystem::path& directory,
                             const GenerateOptions& options = {});

}  // namespace tavro::media
