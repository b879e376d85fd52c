// A MIDI file of any bytes: its length is an error with a reason, or a number of
// milliseconds from 0 to a day; the same bytes always give the same answer, and a
// file cut short by one byte is refused or, when the byte lay past every chunk,
// keeps its length.

#include <cstdint>
#include <span>

#include "audio/MidiFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr long kDayMs = 24L * 3600 * 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro;
  const std::span<const std::uint8_t> bytes(data, size);
  const MidiLength length = ReadMidiLength(bytes);
  if (const auto* error = std::get_if<MidiError>(&length)) {
    FUZZ_CHECK(!error->what.empty());
    return 0;
  }
  const long ms = std::get<long>(length);
  FUZZ_CHECK(ms >= 0 && ms <= kDayMs);
  const MidiLength again = ReadMidiLength(bytes);
  FUZZ_CHECK(std::holds_alternative<long>(again) && std::get<long>(again) == ms);
  if (size > 0) {
    const MidiLength cut = ReadMidiLength(bytes.first(size - 1));
    FUZZ_CHECK(std::holds_alternative<MidiError>(cut) || std::get<long>(cut) == ms);
  }
  return 0;
}
