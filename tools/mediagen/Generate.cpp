/*
 * Writes a volume's listed files into its program directory and returns how many were written.
 * Text data comes from each entry's lines and is kept where it exists unless freshData or dataOnly
 * is set. Media bytes are made, compared with the file on disk and written only when different,
 * through a temporary file and a rename. Desktop icons are rendered to PNG at each listed size.
 */
#include "tools/mediagen/Generate.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "content/VolumeContent.h"
#include "base/Files.h"
#include "tools/mediagen/MediaList.h"
#include "tools/mediagen/pictures/Pictures.h"

namespace tavro::media {

namespace {

namespace fs = std::filesystem;

Bytes ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A missing or unreadable file reads as empty, which then fails to match the new bytes.
  if (!in) return {};
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Through a temporary file and a rename, so an interrupted build never leaves a
// truncated picture behind.
void WriteAll(const fs::path& file, const Bytes& bytes) {
  const fs::path temporary = file.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  // The stream's block has already closed the temporary file before it is renamed over the target.
  std::error_code error;
  fs::rename(temporary, file, error);
  if (error) throw std::runtime_error("cannot replace " + file.string() + ": " + error.message());
}

}  // namespace

int GenerateProgramDirectory(const VolumeContent& volume, const fs::path& directory,
                             const GenerateOptions& options) {
  fs::create_directories(directory);
  int written = 0;
  for (const MediaFile& file : ProgramFiles(volume)) {
    // Substring match: any name containing the text is kept.
    if (!options.only.empty() && file.name.find(options.only) == std::string::npos) continue;
    const fs::path path = directory / file.name;
    // With dataOnly, entries without lines are skipped, and those with lines are always rewritten,
    // since dataOnly also bypasses the existence check below.
    if (options.dataOnly && !file.lines) continue;
    if (file.lines) {
      if (!options.freshData && !options.dataOnly && fs::exists(path)) continue;
      if (!WriteTextLines(path, file.lines())) throw std::runtime_error("cannot write " + path.string());
      ++written;
      continue;
    }
    const Bytes bytes = file.make();
    // Unchanged media is left alone and not counted.
    if (fs::exists(path) && ReadAll(path) == bytes) continue;
    WriteAll(path, bytes);
    ++written;
  }
  return written;
}

int GenerateDesktopIcons(const VolumeContent& volume, const fs::path& directory) {
  fs::create_directories(directory);
  int written = 0;
  for (int size : kDesktopIconSizes) {
    const fs::path file = directory / (std::to_string(size) + ".png");
    if (!MakeProgramIcon(size, volume.number).save(QString::fromStdString(file.string()), "PNG"))
      throw std::runtime_error("cannot write " + file.string());
    ++written;
  }
  return written;
}

}  // namespace tavro::media
