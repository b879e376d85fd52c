#pragma once
// A theme's top-ten table: ten entries of name, score and level tag, kept as a
// 30-line text file (three lines per entry, first place first). Reading never
// trusts the file: it is size-capped, takes any bytes, and missing lines leave
// empty entries.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"

namespace tavro {

inline constexpr int kTopTenPlaces = 10;
inline constexpr int kNameLength = 10;
// A place past the table: the score did not reach it.
inline constexpr int kNoPlace = kTopTenPlaces + 1;

struct TopTenEntry {
  std::string name;
  std::string score;  // kept as read; a new entry holds " <digits>"
  std::string tag;    // " 0-<level>"; carried along, never shown

  bool operator==(const TopTenEntry&) const = default;
};

// Entry 1 (first place) is element 0.
using TopTenTable = std::array<TopTenEntry, kTopTenPlaces>;

// The leading number of a score text, blanks before it skipped; 0 when there is none.
double ScoreValue(std::string_view text);

// Three lines per entry, each taken whole with its leading blanks removed. Missing
// lines give empty items; lines after the thirtieth are ignored.
TopTenTable ParseTopTen(const std::vector<std::string>& lines);
std::vector<std::string> TopTenLines(const TopTenTable& table);

// What the top-ten form shows: its caption, the table, and the one entry on display.
struct TopTenView {
  std::string TableFile;
  std::string Caption = "Top Ten";
  TopTenTable Entries;
  int ShownEntry = 0;        // the entry the name display shows next, minus one
  std::string Names;         // place and name
  std::string Slot;          // that entry's score, grouped
  bool NamesFlash = false;   // the first place's flash: bright red instead of light cyan
};

struct TopTenFile {
  FileState state = FileState::Missing;
  TopTenTable table;  // empty unless the file was read
};

// The table of a file. A missing file is an empty table; a file that exists but
// cannot be read (no permission, not a regular file, a read error part way) is
// Unreadable, and must then never be rewritten: its entries would be lost.
TopTenFile ReadTopTenFile(const std::filesystem::path& file);
// The table alone: missing and unreadable files both read as an empty table.
TopTenTable ReadTopTen(const std::filesystem::path& file);
// Rewrites the file atomically; false when it could not be written (the old file stays).
bool WriteTopTen(const std::filesystem::path& file, const TopTenTable& table);

struct TopTenUpdate {
  bool written = false;  // false: the file was unreadable or could not be written, and is as it was
  bool entered = false;  // the entry took a place
  TopTenTable table;     // the table as written (as read when nothing was written)
};

// A game's entry put into the table as the file holds it at this moment: under
// the folder's writer lock the table is read again (the shipped table at
// `shippedFile` while the player has no file of their own, when one is given),
// the entry inserted at the place its score earns there, and the file rewritten.
// So two copies of the game ending at once both keep their entries, whatever
// either read before its player typed a name. With no name the table is only
// rewritten as it stands.
// Example: UpdateTopTenFile(dir / "An.dat", {}, "Ann", 5000, 7) puts Ann in.
TopTenUpdate UpdateTopTenFile(const std::filesystem::path& file, const std::filesystem::path& shippedFile,
                              const std::optional<std::string>& name, double score, int level);

// The place (1 to 10) a score earns: the first entry whose score is not above it,
// so a tie goes above the old entry. kNoPlace when every entry is higher.
int TopTenPlace(const TopTenTable& table, double score);

// Moves the entries from `place` down by one (the tenth drops out) and writes the
// new entry at `place`.
void InsertTopTen(TopTenTable& table, int place, std::string_view name, double score, int level);

// " 3250000": the score in plain digits after one space.
std::string TopTenScoreText(double score);
// " 0-7"
std::string TopTenTag(int level);

// The name typed on the name form as the table keeps it: nullopt for "" and " ",
// which are refused; otherwise the first character in capitals, the rest in small
// letters, at most ten characters. Control characters become spaces so a name can
// never break the file's line structure.
std::optional<std::string> TopTenName(std::string_view typed);

// The text of the name line for entry n (1 to 10): "Best Player:  Name" for the
// first, " 2nd  Name", " 3rd  Name", " 4th  Name" ... " 10th  Name".
std::string TopTenPlaceLine(int entry, std::string_view name);

}  // namespace tavro
