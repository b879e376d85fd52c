// Feeds every file of the given folders (or the given files) to a fuzz target's
// entry function once, in name order: the corpus as a test, under any compiler.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// The weak declaration leaves the address null when the target defines no initializer, so the call
// is skipped.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path given = argv[i];
    // A folder adds its regular files but not its subfolders; any other argument is taken as a
    // file.
    if (std::filesystem::is_directory(given)) {
      for (const auto& entry : std::filesystem::directory_iterator(given))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(given);
    }
  }
  // Sorting the whole list gives the same order on every run.
  std::sort(inputs.begin(), inputs.end());
  // Missing arguments or empty folders fail the run rather than pass with nothing tested.
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs: every fuzz target keeps seeds in its corpus folder\n");
    return 1;
  }
  for (const auto& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", input.c_str());
      return 1;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string name = input.string();
    // The name lets a failing check report which file it was; the string lives until the call
    // returns.
    tavro::fuzz::CurrentInput() = name.c_str();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  tavro::fuzz::CurrentInput() = nullptr;
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
