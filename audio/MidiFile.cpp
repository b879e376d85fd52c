/*
 * Works out how many milliseconds a Standard MIDI File plays, without synthesising any of it.
 * ReadMidiLength checks the header and the time division, then hands each track chunk to
 * ReadTrack. ReadTrack walks the events with a Reader and keeps only the track's end tick and its
 * tempo changes. Ticks then become time: under SMPTE division by a fixed tick rate, in format 2 by
 * summing each track under its own tempos, and in formats 0 and 1 by merging all tempo changes
 * into one map timed to the latest track end. ReadMidiFileLength reads the file under a size cap
 * and passes the bytes on.
 */
#include "audio/MidiFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/Files.h"

namespace tavro {

namespace {

constexpr double kDefaultTempo = 500000;              // microseconds per quarter note
constexpr double kLongestPieceMs = 24.0 * 3600 * 1000;  // anything longer is garbage

struct TempoChange {
  std::uint64_t tick;
  double microsPerQuarter;
};

struct Track {
  std::uint64_t endTick = 0;
  std::vector<TempoChange> tempos;
};

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // Peek, Byte, Skip and Big do no bounds checks of their own; every caller checks AtEnd or Left
  // first.
  std::uint8_t Peek() const { return bytes_[pos_]; }
  std::uint8_t Byte() { return bytes_[pos_++]; }
  void Skip(std::size_t n) { pos_ += n; }
  std::uint32_t Big(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // A variable-length quantity: at most four bytes, seven bits each.
  std::optional<std::uint32_t> Vlq() {
    std::uint32_t value = 0;
    // Stopping after four bytes keeps the result below 2^28 and turns an endless run of
    // continuation bytes into a failure.
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) return std::nullopt;
      const std::uint8_t b = Byte();
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    return std::nullopt;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

MidiError Error(int track, const std::string& what) {
  return {"track " + std::to_string(track) + ": " + what};
}

// Walks one track's events, keeping only what timing needs.
std::variant<Track, MidiError> ReadTrack(std::span<const std::uint8_t> data, int number) {
  Reader in(data);
  Track track;
  std::uint64_t tick = 0;
  // Last channel status, reused when an event starts with a data byte; 0 means none, and meta and
  // system-exclusive events clear it.
  std::uint8_t running = 0;
  while (!in.AtEnd()) {
    auto delta = in.Vlq();
    if (!delta) return Error(number, "bad or truncated delta time");
    // Each delta is below 2^28 and the file is capped in size, so the 64-bit tick cannot overflow.
    tick += *delta;
    if (in.AtEnd()) return Error(number, "delta time without an event");
    std::uint8_t status = in.Peek();
    // A set top bit is a new status byte and is consumed; otherwise the byte is the first data
    // byte and stays for the channel-event branch.
    if (status & 0x80) {
      in.Skip(1);
    } else if (running) {
      status = running;
    } else {
      return Error(number, "running status without a status byte");
    }

    if (status == 0xFF) {
      if (in.AtEnd()) return Error(number, "truncated meta event");
      const std::uint8_t type = in.Byte();
      auto length = in.Vlq();
      if (!length || *length > in.Left()) return Error(number, "meta event runs past the track's end");
      // A tempo event of any other length is skipped like other meta events; Big(3) stays inside
      // the length already checked against Left.
      if (type == 0x51 && *length == 3) {
        const double tempo = in.Big(3);
        if (tempo == 0) return Error(number, "tempo of 0");
        track.tempos.push_back({tick, tempo});
      } else {
        in.Skip(*length);
      }
      running = 0;
      if (type == 0x2F) break;  // end of track
    } else if (status == 0xF0 || status == 0xF7) {
      auto length = in.Vlq();
      if (!length || *length > in.Left()) return Error(number, "system-exclusive event runs past the track's end");
      in.Skip(*length);
      running = 0;
    } else if (status >= 0xF0) {
      return Error(number, "status byte " + std::to_string(status) + " has no place in a file");
    } else {
      // Program change and channel pressure carry one data byte, every other channel message two.
      const std::size_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (dataBytes > in.Left()) return Error(number, "truncated channel event");
      in.Skip(dataBytes);
      running = status;
    }
  }
  // A track with no end-of-track event still ends at its last delta.
  track.endTick = tick;
  return track;
}

// Microseconds from tick 0 to `end` under the tempo changes (sorted by tick).
double TicksToMicros(const std::vector<TempoChange>& tempos, std::uint64_t end, double ticksPerQuarter) {
  double micros = 0;
  std::uint64_t at = 0;
  double tempo = kDefaultTempo;
  for (const auto& change : tempos) {
    // The list is sorted, so every later change is past end too; `at` stays below end, and end -
    // at cannot wrap.
    if (change.tick >= end) break;
    micros += static_cast<double>(change.tick - at) * tempo / ticksPerQuarter;
    at = change.tick;
    tempo = change.microsPerQuarter;
  }
  return micros + static_cast<double>(end - at) * tempo / ticksPerQuarter;
}

}  // namespace

MidiLength ReadMidiLength(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxMidiFileBytes) return MidiError{"file larger than " + std::to_string(kMaxMidiFileBytes) + " bytes"};
  Reader in(bytes);
  if (in.Left() < 14 || in.Big(4) != 0x4D546864) return MidiError{"no MThd header"};  // "MThd"
  const std::uint32_t headerLength = in.Big(4);
  // After the eight bytes read, what is left must hold the whole header body of headerLength
  // bytes.
  if (headerLength < 6 || headerLength - 6 > in.Left() - 6) return MidiError{"header length " + std::to_string(headerLength)};
  const std::uint32_t format = in.Big(2);
  in.Skip(2);  // the declared track count; the chunks that are really there count
  const std::uint32_t division = in.Big(2);
  in.Skip(headerLength - 6);
  if (format > 2) return MidiError{"format " + std::to_string(format)};

  // With SMPTE timing a tick is a fixed fraction of a second and tempo changes
  // do not apply.
  double ticksPerQuarter = 0;
  double ticksPerSecond = 0;
  const bool smpte = division & 0x8000;
  if (smpte) {
    // The high byte is a negative frame rate: 0xE728 gives -(-25) = 25 fps and 0x28 = 40 ticks per
    // frame, so 1000 ticks a second.
    const int fps = -static_cast<std::int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || ticksPerFrame == 0)
      return MidiError{"SMPTE division " + std::to_string(division)};
    ticksPerSecond = (fps == 29 ? 29.97 : fps) * ticksPerFrame;
  } else {
    if (division == 0) return MidiError{"division of 0 ticks per quarter note"};
    ticksPerQuarter = division;
  }

  std::vector<Track> tracks;
  // Fewer than eight bytes cannot hold a chunk header, so trailing bytes are ignored.
  while (in.Left() >= 8) {
    const std::uint32_t id = in.Big(4);
    const std::uint32_t length = in.Big(4);
    if (length > in.Left()) return MidiError{"chunk of " + std::to_string(length) + " bytes runs past the end of the file"};
    if (id == 0x4D54726B) {  // "MTrk"
      const std::size_t start = bytes.size() - in.Left();
      auto track = ReadTrack(bytes.subspan(start, length), static_cast<int>(tracks.size()) + 1);
      if (auto* error = std::get_if<MidiError>(&track)) return *error;
      tracks.push_back(std::move(std::get<Track>(track)));
    }
    in.Skip(length);  // unknown chunks are skipped, as the format asks
  }
  if (tracks.empty()) return MidiError{"no tracks"};

  double micros = 0;
  if (smpte) {
    std::uint64_t end = 0;
    // Format 2 tracks play one after another, so their ends add; otherwise they play together and
    // the longest decides.
    for (const auto& track : tracks) end = format == 2 ? end + track.endTick : std::max(end, track.endTick);
    micros = static_cast<double>(end) * 1e6 / ticksPerSecond;
  } else if (format == 2) {
    for (const auto& track : tracks) micros += TicksToMicros(track.tempos, track.endTick, ticksPerQuarter);
  } else {
    std::vector<TempoChange> tempoMap;
    std::uint64_t end = 0;
    for (const auto& track : tracks) {
      tempoMap.insert(tempoMap.end(), track.tempos.begin(), track.tempos.end());
      end = std::max(end, track.endTick);
    }
    // The stable sort keeps changes at the same tick in track order, so the later track's change
    // is the one in force.
    std::stable_sort(tempoMap.begin(), tempoMap.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    micros = TicksToMicros(tempoMap, end, ticksPerQuarter);
  }
  const double ms = micros / 1000;
  // The negated form also rejects a NaN.
  if (!(ms <= kLongestPieceMs)) return MidiError{"plays for more than a day"};
  return static_cast<long>(std::lround(ms));
}

MidiLength ReadMidiFileLength(const std::filesystem::path& file) {
  // A file known to be too big is refused before any of it is read.
  std::error_code error;
  // The error_code overload does not throw; when the size is unknown, the bounded read below
  // decides instead.
  const auto size = std::filesystem::file_size(file, error);
  if (!error && size > kMaxMidiFileBytes) return MidiError{"file larger than " + std::to_string(kMaxMidiFileBytes) + " bytes"};
  const FileBytes read = ReadFileBytes(file, kMaxMidiFileBytes);
  if (read.state == FileState::Missing) return MidiError{"no file " + file.string()};
  if (read.state == FileState::Unreadable) return MidiError{"cannot read " + file.string()};
  if (read.truncated) return MidiError{"file larger than " + std::to_string(kMaxMidiFileBytes) + " bytes"};
  const auto* data = reinterpret_cast<const std::uint8_t*>(read.bytes.data());
  return ReadMidiLength(std::span<const std::uint8_t>(data, read.bytes.size()));
}

}  // namespace tavro
