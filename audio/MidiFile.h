#pragma once
// Just enough of a Standard MIDI File to know how long the piece plays: the
// tracks' event times and the tempo map. Hostile input (truncated chunks,
// endless variable-length numbers, absurd sizes) is rejected, never trusted.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <variant>

namespace tavro {

// Files larger than this are not music of ours; reading stops there.
inline constexpr std::size_t kMaxMidiFileBytes = 4u << 20;

struct MidiError {
  std::string what;  // names the bad value, e.g. "track 2: running status without a status byte"
};

// The playing time in milliseconds, from the first event to the last track's end.
// Formats 0 and 1 play their tracks together under one tempo map; format 2
// plays them one after another, each with its own tempos.
using MidiLength = std::variant<long, MidiError>;

MidiLength ReadMidiLength(std::span<const std::uint8_t> bytes);
// Reads at most kMaxMidiFileBytes of a regular file, never blocking on a FIFO or
// device; a larger file, or one that is not there or cannot be read, is an error.
MidiLength ReadMidiFileLength(const std::filesystem::path& file);

}  // namespace tavro
