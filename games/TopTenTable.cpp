/*
 * Turns a theme's top-ten table into text lines and back, and applies the scoring rules to it.
 * ParseTopTen and TopTenLines convert between the three-lines-per-entry layout and the ten-entry
 * array. The read and update functions add a size cap and a locked re-read around that conversion.
 * TopTenPlace finds where a score belongs, InsertTopTen shifts entries to make room, and the
 * remaining helpers format the score, tag, name and place line that a new entry and the display
 * use.
 */
#include "games/TopTenTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/Files.h"
#include "base/LetterCase.h"

namespace tavro {

namespace {

// Generous for 30 short lines; a bigger file is read only this far.
constexpr std::size_t kMaxTableBytes = 64 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string WithoutLeadingBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  return std::string(line);
}

}  // namespace

// Scans an optional sign, then digits with at most one point, and parses only that prefix. So "
// 3250000" gives 3250000, "12abc" gives 12, "1.5.2" gives 1.5 and "abc" gives 0.
double ScoreValue(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  const std::size_t digitsStart = end;
  bool point = false;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || (text[end] == '.' && !point))) {
    point = point || text[end] == '.';
    ++end;
  }
  // No digit or point after the sign means no number, so the result is 0.
  if (end == digitsStart) return 0;
  std::string_view number = text.substr(0, end);
  // std::from_chars rejects a leading '+', so the sign is dropped here, while a '-' is kept and
  // parsed.
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)rest;
  // A lone "." fails to parse and a digit string too long for a double is out of range; both give
  // 0.
  if (error != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

TopTenTable ParseTopTen(const std::vector<std::string>& lines) {
  TopTenTable table;
  auto item = [&](std::size_t index) {
    return index < lines.size() ? WithoutLeadingBlanks(lines[index]) : std::string();
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i].name = item(3 * i);
    table[i].score = item(3 * i + 1);
    table[i].tag = item(3 * i + 2);
  }
  return table;
}

std::vector<std::string> TopTenLines(const TopTenTable& table) {
  std::vector<std::string> lines;
  for (const auto& entry : table) {
    lines.push_back(entry.name);
    lines.push_back(entry.score);
    lines.push_back(entry.tag);
  }
  return lines;
}

// Only a file in the Read state is parsed; Missing and Unreadable both keep the default table of
// empty entries.
TopTenFile ReadTopTenFile(const std::filesystem::path& file) {
  const TextFile text = ReadTextFile(file, kMaxTableBytes);
  TopTenFile read;
  read.state = text.state;
  if (text.state == FileState::Read) read.table = ParseTopTen(text.lines);
  return read;
}

TopTenTable ReadTopTen(const std::filesystem::path& file) { return ReadTopTenFile(file).table; }

bool WriteTopTen(const std::filesystem::path& file, const TopTenTable& table) {
  return WriteTextLines(file, TopTenLines(table));
}

TopTenUpdate UpdateTopTenFile(const std::filesystem::path& file, const std::filesystem::path& shippedFile,
                              const std::optional<std::string>& name, double score, int level) {
  TopTenUpdate update;
  bool readable = true;
  // The callback sees the file as it is under the lock and returns the new contents. readable is
  // tracked outside it, so written stays false for an unreadable table even when no error code
  // comes back.
  const std::error_code error = UpdateFileBytes(file, kMaxTableBytes, [&](const FileBytes& now) -> std::optional<std::string> {
    TopTenFile read;
    if (now.state == FileState::Read) {
      read.state = FileState::Read;
      read.table = ParseTopTen(SplitTextLines(now.bytes));
    } else if (now.state == FileState::Missing && !shippedFile.empty()) {
      read = ReadTopTenFile(shippedFile);
    } else {
      read.state = now.state;
    }
    // A table that is there but cannot be read is left alone: rewriting it would
    // keep only the new entry.
    readable = read.state != FileState::Unreadable;
    if (!readable) return std::nullopt;
    update.table = read.table;
    const int place = TopTenPlace(update.table, score);
    // Without a name, or with a score that earns no place, the table is rewritten unchanged.
    if (name && place <= kTopTenPlaces) {
      InsertTopTen(update.table, place, *name, score, level);
      update.entered = true;
    }
    return JoinTextLines(TopTenLines(update.table));
  });
  update.written = !error && readable;
  return update;
}

// With scores 9000, 5000, 5000 at the top, a score of 5000 gets place 2. Empty score texts count
// as 0, so any score of 0 or more reaches the first empty entry.
int TopTenPlace(const TopTenTable& table, double score) {
  for (int place = 1; place <= kTopTenPlaces; ++place)
    if (ScoreValue(table[place - 1].score) <= score) return place;
  return kNoPlace;
}

void InsertTopTen(TopTenTable& table, int place, std::string_view name, double score, int level) {
  if (place < 1 || place > kTopTenPlaces) return;
  // The copy runs from the bottom up so each entry is moved before it is overwritten. For place 3,
  // entries 3 to 9 move down one and the old tenth is lost.
  for (int i = kTopTenPlaces - 1; i >= place; --i) table[i] = table[i - 1];
  table[place - 1] = {std::string(name), TopTenScoreText(score), TopTenTag(level)};
}

std::string TopTenScoreText(double score) {
  char digits[400];
  // 400 bytes holds the leading space and the roughly 309 digits of the largest double that "%.0f"
  // prints.
  std::snprintf(digits, sizeof digits, " %.0f", score);
  return digits;
}

std::string TopTenTag(int level) { return " 0-" + std::to_string(level); }

std::optional<std::string> TopTenName(std::string_view typed) {
  // Only exactly "" and " " are refused; two spaces pass.
  if (typed.empty() || typed == " ") return std::nullopt;
  std::string bytes = Utf8ToCp1252(ComposeForCp1252(typed));
  // After conversion each Windows-1252 character is one byte, so cutting at 10 bytes keeps 10
  // characters, and this happens before the case change: "aNNabelleXYZ" becomes "Annabellex".
  if (bytes.size() > static_cast<std::size_t>(kNameLength)) bytes.resize(kNameLength);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 || c == 0x7F) c = ' ';
    bytes[i] = static_cast<char>(i == 0 ? UpperCp1252(c) : LowerCp1252(c));
  }
  return Cp1252ToUtf8(bytes);
}

std::string TopTenPlaceLine(int entry, std::string_view name) {
  if (entry == 1) return "Best Player:  " + std::string(name);
  // Entry 3 gives " 3rd  Name"; 4 to 10 take "th".
  const char* suffix = entry == 2 ? "nd" : entry == 3 ? "rd" : "th";
  return " " + std::to_string(entry) + suffix + "  " + std::string(name);
}

}  // namespace tavro
