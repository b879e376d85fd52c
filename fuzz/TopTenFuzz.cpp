// A top-ten table file of any bytes: reading never fails, what is read writes back
// and reads again as the same table, and a new score lands in place 1 to 10 or
// nowhere, with the table staying ten entries that survive the same round trip.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/Files.h"
#include "fuzz/FuzzCheck.h"
#include "games/TopTenTable.h"

namespace {

using namespace tavro;

// The table as the file holds it, read back.
TopTenTable RoundTrip(const TopTenTable& table) { return ParseTopTen(SplitTextLines(JoinTextLines(TopTenLines(table)))); }

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = SplitTextLines(bytes);
  TopTenTable table = ParseTopTen(lines);

  for (const TopTenEntry& entry : table)
    for (const std::string* item : {&entry.name, &entry.score, &entry.tag}) {
      FUZZ_CHECK(item->find_first_of("\r\n") == std::string::npos);
      FUZZ_CHECK(item->empty() || !Blank(item->front()));
      FUZZ_CHECK(std::isfinite(ScoreValue(*item)));
    }
  FUZZ_CHECK(TopTenLines(table).size() == 3 * kTopTenPlaces);
  FUZZ_CHECK(RoundTrip(table) == table);

  // A game over with a score taken from the input: the update path.
  const double score = std::floor(std::fabs(ScoreValue(lines.empty() ? std::string_view() : lines[0]))) +
                       static_cast<double>(size);
  const int place = TopTenPlace(table, score);
  FUZZ_CHECK(place >= 1 && place <= kNoPlace);
  if (place <= kTopTenPlaces) {
    FUZZ_CHECK(place == 1 || ScoreValue(table[place - 2].score) > score);
    const std::string typed = lines.size() > 1 ? lines[1] : "x";
    const auto name = TopTenName(typed);
    FUZZ_CHECK(name.has_value() == !(typed.empty() || typed == " "));
    const TopTenTable before = table;
    InsertTopTen(table, place, name.value_or("Quiz"), score, static_cast<int>(size % 128));
    FUZZ_CHECK(ScoreValue(table[place - 1].score) == score);
    for (int i = place; i < kTopTenPlaces; ++i) FUZZ_CHECK(table[i] == before[i - 1]);
    // What the file then holds is stable: read, write and read again agree.
    const TopTenTable written = RoundTrip(table);
    FUZZ_CHECK(RoundTrip(written) == written);
    FUZZ_CHECK(ScoreValue(written[place - 1].score) == score);
  }
  return 0;
}
