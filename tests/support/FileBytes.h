#pragma once

// For file tests: a file's bytes exactly as they are on disk, and a file
// written with exactly the given bytes.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavro::testing {

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace tavro::testing
