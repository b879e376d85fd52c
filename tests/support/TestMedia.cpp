/*
 * Builds MIDI and WAV files byte by byte for media tests. MIDI fields are written big-endian by
 * PutBig, and WAV fields little-endian by PutLittle. Events are chained with operator+ into a
 * track, and tracks go into a file with Midi. MidiPiece puts these together into a piece of known
 * length. TempDir gives each object its own directory under the temporary folder.
 */
#include "tests/support/TestMedia.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <numbers>
#include <unistd.h>

namespace tavro::testing {

namespace {

void PutBig(Bytes& out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutLittle(Bytes& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(Bytes& out, const char* text) {
  for (; *text; ++text) out.push_back(static_cast<std::uint8_t>(*text));
}

}  // namespace

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes Delta(std::uint32_t ticks) {
  // Seven bits per byte, most significant group first, with 0x80 on every byte but the last.
  // Example: 480 = 3*128 + 96 gives 0x83 0x60, and 0 gives a single 0x00.
  Bytes groups{static_cast<std::uint8_t>(ticks & 0x7F)};
  while (ticks >>= 7) groups.insert(groups.begin(), static_cast<std::uint8_t>(0x80 | (ticks & 0x7F)));
  return groups;
}

Bytes Tempo(std::uint32_t delta, std::uint32_t microsPerQuarter) {
  Bytes event = Delta(delta) + Bytes{0xFF, 0x51, 0x03};
  // Three big-endian bytes: 500000 gives 0x07 0xA1 0x20.
  PutBig(event, microsPerQuarter, 3);
  return event;
}

Bytes NoteOn(std::uint32_t delta, int key, int velocity, int channel) {
  // The channel goes in the status byte's low four bits. The casts truncate, so the channel must
  // be 0 to 15 and the key and velocity 0 to 127.
  return Delta(delta) + Bytes{static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                              static_cast<std::uint8_t>(velocity)};
}

Bytes NoteOff(std::uint32_t delta, int key, int channel) {
  return Delta(delta) + Bytes{static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0x40};
}

Bytes EndOfTrack(std::uint32_t delta) { return Delta(delta) + Bytes{0xFF, 0x2F, 0x00}; }

Bytes Track(const Bytes& events) {
  Bytes out;
  PutText(out, "MTrk");
  // The length counts only the event bytes, not the eight header bytes.
  PutBig(out, static_cast<std::uint32_t>(events.size()), 4);
  return out + events;
}

Bytes Midi(int format, int division, const std::vector<Bytes>& tracks) {
  Bytes out;
  PutText(out, "MThd");
  PutBig(out, 6, 4);
  PutBig(out, static_cast<std::uint32_t>(format), 2);
  PutBig(out, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBig(out, static_cast<std::uint32_t>(division), 2);
  // The tracks are appended in the order given; the count written above is the vector's size.
  for (const auto& track : tracks) out = out + track;
  return out;
}

Bytes MidiPiece(double seconds, int velocity) {
  // 480 ticks per quarter at 120 beats per minute: 960 ticks a second, a note each half second.
  const auto total = static_cast<std::uint32_t>(seconds * 960);
  Bytes events = Delta(0) + Bytes{0xC0, 0x00};  // acoustic grand piano
  std::uint32_t at = 0;
  // Example: 1.2 s gives a total of 1152 ticks. Notes start at ticks 0 and 480, the loop stops
  // with at = 960, and EndOfTrack gets delta 192. A piece under 0.5 s has no notes. Keys cycle
  // through 60, 62, and so on up to 74.
  for (int i = 0; at + 480 <= total; ++i, at += 480)
    events = events + NoteOn(0, 60 + (i % 8) * 2, velocity) + NoteOff(480, 60 + (i % 8) * 2);
  return Midi(0, 480, {Track(events + EndOfTrack(total - at))});
}

Bytes Wave(double seconds, double hertz, double level) {
  constexpr std::uint32_t kRate = 44100;
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  Bytes out;
  PutText(out, "RIFF");
  // The RIFF size is 36 header bytes plus the data. One second is 44100 frames, so 88200 data
  // bytes and 88236 in all.
  PutLittle(out, 36 + frames * 2, 4);
  PutText(out, "WAVEfmt ");
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, 1, 2);  // mono
  PutLittle(out, kRate, 4);
  PutLittle(out, kRate * 2, 4);
  PutLittle(out, 2, 2);
  PutLittle(out, 16, 2);
  PutText(out, "data");
  PutLittle(out, frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double sample = level * 32767 * std::sin(2 * std::numbers::pi * hertz * i / kRate);
    // Rounded, then cast through int16 so a negative sample keeps its two's-complement bits when
    // written as two bytes. At level 0.5 the peak is about 16384.
    PutLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample))), 2);
  }
  return out;
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The pid plus a counter shared across threads keeps names apart within and between processes.
  path_ = std::filesystem::temp_directory_path() /
          ("tavro-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code form keeps the destructor from throwing when removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tavro::testing
