/*
 * Converts game.dat's single line to the two flags and back. ParseSettings needs exactly three
 * comma-separated integers, and FormatSettings always writes the third as 0. ReadSettings falls
 * back to default Settings, both flags 1, when nothing usable is read. UpdateSettings hands
 * UpdateFileBytes a function that gets the file's current bytes and returns the new contents. It
 * merges only the flags this copy changed over what the file holds now. The file is always looked
 * up with FindNoCase, so its letter case on disk does not matter.
 */
#include "shell/Settings.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/MediaFiles.h"
#include "base/Files.h"

namespace tavro {

namespace {

constexpr std::size_t kMaxSettingsBytes = 4096;

std::optional<int> ParseField(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  int value = 0;
  // from_chars takes no leading spaces or plus sign, hence the trimming above. "1x" is rejected by
  // the end check below, and a value too large for int fails with result_out_of_range.
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Settings> ParseSettings(const std::string& line) {
  std::vector<int> fields;
  std::string_view rest = line;
  for (;;) {
    const auto comma = rest.find(',');
    // With no comma, substr takes the rest of the line. An empty field, as in "1,,0" or a trailing
    // comma, fails to parse and rejects the whole line.
    auto value = ParseField(rest.substr(0, comma));
    if (!value) return std::nullopt;
    fields.push_back(*value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  // The third value is never checked, only counted: "1,0" and "1,0,0,0" are both rejected.
  if (fields.size() != 3) return std::nullopt;
  // Only 0 and 1 mean anything; anything else is read as "on", like a non-zero flag.
  return Settings{fields[0] != 0 ? 1 : 0, fields[1] != 0 ? 1 : 0};
}

std::string FormatSettings(const Settings& settings) {
  // {1, 0} becomes "1,0,0".
  return std::to_string(settings.soundsOn) + "," + std::to_string(settings.musicOn) + ",0";
}

Settings ReadSettings(const std::filesystem::path& directory) {
  auto lines = ReadTextLines(FindNoCase(directory, files::kSettings), kMaxSettingsBytes);
  if (!lines || lines->empty()) return {};
  // Only the first line matters; later lines are ignored.
  return ParseSettings(lines->front()).value_or(Settings{});
}

bool WriteSettings(const std::filesystem::path& directory, const Settings& settings) {
  return WriteTextLines(FindNoCase(directory, files::kSettings), {FormatSettings(settings)});
}

bool UpdateSettings(const std::filesystem::path& directory, const std::optional<Settings>& known, const Settings& wanted) {
  const auto change = [&](const FileBytes& now) -> std::optional<std::string> {
    Settings next = wanted;
    // Without `known`, or when the file was not read, `wanted` is written whole.
    if (known && now.state == FileState::Read) {
      const std::vector<std::string> lines = SplitTextLines(now.bytes);
      // A damaged file is replaced whole, as a first write would.
      if (const auto current = lines.empty() ? std::nullopt : ParseSettings(lines.front())) {
        next = *current;
        // Known {1,1}, wanted {0,1}, file now {1,0} because another copy turned music off: sounds
        // changed here, so next is {0,0}.
        if (wanted.soundsOn != known->soundsOn) next.soundsOn = wanted.soundsOn;
        if (wanted.musicOn != known->musicOn) next.musicOn = wanted.musicOn;
      }
    }
    return JoinTextLines({FormatSettings(next)});
  };
  return !UpdateFileBytes(FindNoCase(directory, files::kSettings), kMaxSettingsBytes, change);
}

}  // namespace tavro
