/*
 * Builds Standard MIDI File bytes: each MidiTrack collects tick-stamped byte strings through its
 * adders, Encode sorts them and writes delta times, and EncodeMidiFile puts a format 1 header
 * before the encoded tracks. All tracks end at one shared tick. Events at the same tick are
 * ordered by a rank the adder sets, then by the order they were added.
 */
#include "tools/mediagen/music/Midi.h"

#include <algorithm>
#include <cmath>

namespace tavro::media {

namespace {

// Writes a variable-length quantity with seven bits per byte, most significant group first, and
// the top bit set on every byte but the last; 200 becomes 0x81 0x48.
void PutVlq(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Data bytes must stay below 128, so out-of-range values are clamped rather than wrapped.
std::uint8_t Data(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

std::uint8_t Status(int kind, int channel) { return static_cast<std::uint8_t>(kind | (channel & 0x0F)); }

}  // namespace

MidiTrack::MidiTrack(std::string_view name) {
  std::vector<std::uint8_t> meta = {0xFF, 0x03};
  PutVlq(meta, static_cast<std::uint32_t>(name.size()));
  meta.insert(meta.end(), name.begin(), name.end());
  Add(0, 0, std::move(meta));
}

// The current event count becomes the sequence number, which keeps insertion order as the last
// tie-break in Encode.
void MidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
  events_.push_back({tick, order, static_cast<std::uint32_t>(events_.size()), std::move(bytes)});
}

void MidiTrack::Tempo(std::uint32_t tick, double bpm) {
  // Set Tempo holds microseconds per quarter note in three bytes; 120 bpm gives 500000.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / bpm));
  Add(tick, 0,
      {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16), static_cast<std::uint8_t>(micros >> 8),
       static_cast<std::uint8_t>(micros)});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int beatsPerBar) {
  // Denominator as a power of two (2 = quarter note), 24 MIDI clocks per click and 8
  // thirty-seconds per quarter.
  Add(tick, 0, {0xFF, 0x58, 0x04, Data(beatsPerBar), 2, 24, 8});
}

void MidiTrack::KeySignature(std::uint32_t tick, int sharps, bool minor) {
  Add(tick, 0, {0xFF, 0x59, 0x02, static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)), minor ? std::uint8_t{1} : std::uint8_t{0}});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  Add(tick, 2, {Status(0xC0, channel), Data(program)});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  Add(tick, 2, {Status(0xB0, channel), Data(controller), Data(value)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  // A zero-length note would put its note-off at the same tick, ranked before its note-on, and
  // leave it sounding, so it is dropped.
  if (length == 0) return;
  // Velocity is kept at 1 or more because a note-on with velocity 0 counts as a note-off.
  Add(tick, 3, {Status(0x90, channel), Data(key), static_cast<std::uint8_t>(std::clamp(velocity, 1, 127))});
  // Rank 1 sorts below note-ons at 3, so a note ending where the same key starts again is released
  // before it restarts.
  Add(tick + length, 1, {Status(0x80, channel), Data(key), 64});
}

std::vector<std::uint8_t> MidiTrack::Encode(std::uint32_t endTick) const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  std::vector<std::uint8_t> body;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    PutVlq(body, e.tick - now);
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // If the end tick lies before the last event, End of Track follows it with no delay instead of
  // underflowing.
  PutVlq(body, endTick > now ? endTick - now : 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
  PutBig(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<std::uint8_t> EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks,
                                         std::uint32_t endTick) {
  // Header chunk of length 6 with format 1, followed by the track count and ticks per quarter,
  // each in two bytes.
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBig(out, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBig(out, static_cast<std::uint32_t>(ticksPerQuarter), 2);
  for (const MidiTrack& track : tracks) {
    const auto chunk = track.Encode(endTick);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace tavro::media
