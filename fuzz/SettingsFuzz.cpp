// A settings file of any bytes: the flags read are 0 or 1, and what is written
// from them is the one line "<sounds>,<music>,0" that reads back the same.

#include <cstdint>
#include <string_view>

#include "base/Files.h"
#include "fuzz/FuzzCheck.h"
#include "shell/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro;
  const std::vector<std::string> lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto parsed = ParseSettings(lines.empty() ? std::string() : lines.front());
  // A missing or damaged file counts as both flags on.
  const Settings settings = parsed.value_or(Settings{});
  FUZZ_CHECK(settings.soundsOn == 0 || settings.soundsOn == 1);
  FUZZ_CHECK(settings.musicOn == 0 || settings.musicOn == 1);

  const std::string line = FormatSettings(settings);
  FUZZ_CHECK(line.size() == 5 && line[1] == ',' && line[3] == ',' && line[4] == '0');
  const std::string file = JoinTextLines({line});
  FUZZ_CHECK(file == line + "\r\n");
  const auto again = ParseSettings(SplitTextLines(file).front());
  FUZZ_CHECK(again && again->soundsOn == settings.soundsOn && again->musicOn == settings.musicOn);
  return 0;
}
