#include "shell/Settings.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/MediaFiles.h"
#include "base/Files.h"

namespace tavro {

namespace {

std::optional<int> ParseField(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  int value = 0;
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
    auto value = ParseField(rest.substr(0, comma));
    if (!value) return std::nullopt;
    fields.push_back(*value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (fields.size() != 3) return std::nullopt;
  // Only 0 and 1 mean anything; anything else is read as "on", like a non-zero flag.
  return Settings{fields[0] != 0 ? 1 : 0, fields[1] != 0 ? 1 : 0};
}

std::string FormatSettings(const Settings& settings) {
  return std::to_string(settings.soundsOn) + "," + std::to_string(settings.musicOn) + ",0";
}

Settings ReadSettings(const std::filesystem::path& directory) {
  auto lines = ReadTextLines(FindNoCase(directory, files::kSettings), 4096);
  if (!lines || lines->empty()) return {};
  return ParseSettings(lines->front()).value_or(Settings{});
}

bool WriteSettings(const std::filesystem::path& directory, const Settings& settings) {
  return WriteTextLines(FindNoCase(directory, files::kSettings), {FormatSettings(settings)});
}

}  // namespace tavro
