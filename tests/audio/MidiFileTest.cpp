/*
 * Checks the MIDI length reader against hand-built files. ReadMidiLength takes the file's bytes
 * and returns either a length in milliseconds or a MidiError whose text names the fault.
 * ReadMidiFileLength does the same starting from a path. The TestMedia helpers (Midi, Track,
 * NoteOn, Tempo, EndOfTrack) assemble each case, so every expected number can be worked out from
 * the ticks, division and tempo written in the table.
 */
#include <gtest/gtest.h>

#include <random>

#include "audio/MidiFile.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

// Reports a refusal as a non-fatal failure carrying the error text and returns -1, so one bad row
// names its fault and the table loop goes on to the next row.
long LengthOf(const Bytes& bytes) {
  auto length = ReadMidiLength(bytes);
  if (auto* error = std::get_if<MidiError>(&length)) ADD_FAILURE() << error->what;
  return std::holds_alternative<long>(length) ? std::get<long>(length) : -1;
}

TEST(MidiLength, FollowsTheTempoMapToTheLastTracksEnd) {
  struct Case {
    const char* name;
    Bytes file;
    long ms;
  };
  // At the default 500000 µs per quarter note, 960 ticks of 480 make two quarters, which is 1000
  // ms. In the tempo change, the first 480 ticks last 500 ms and the next 480 at 250000 µs last
  // 250 ms, giving 750. With running status at division 96, the deltas 0x30, 0x30 and 0x60 sum to
  // 192 ticks, two quarters. In format 2 the second track falls back to the default tempo: 1000 +
  // 500 ms. For SMPTE, 0xE7 is -25 frames and 0x28 is 40 ticks per frame. The 0xD0 and 0xD1 events
  // carry one data byte each.
  const Case cases[] = {
      {"default tempo: 960 ticks of 480 per quarter at 120 bpm",
       Midi(0, 480, {Track(NoteOn(0, 60) + NoteOff(960, 60) + EndOfTrack())}), 1000},
      {"end of track after the last note counts",
       Midi(0, 480, {Track(NoteOn(0, 60) + NoteOff(480, 60) + EndOfTrack(480))}), 1000},
      {"tempo doubles half-way",
       Midi(0, 480, {Track(NoteOn(0, 60) + Tempo(480, 250000) + NoteOff(480, 60) + EndOfTrack())}), 750},
      {"running status carries note events",
       Midi(0, 96, {Track(NoteOn(0, 60) + Bytes{0x30, 62, 100} + Bytes{0x30, 60, 0} + Bytes{0x60, 62, 0} +
                          EndOfTrack())}),
       1000},
      {"format 1: the conductor track's tempo governs the longer note track",
       Midi(1, 480,
            {Track(Tempo(0, 1000000) + EndOfTrack()), Track(NoteOn(0, 60) + NoteOff(960, 60) + EndOfTrack())}),
       2000},
      {"format 1: tempo events in a later track still apply to all",
       Midi(1, 480, {Track(NoteOn(0, 60) + NoteOff(960, 60) + EndOfTrack()), Track(Tempo(480, 1000000) + EndOfTrack())}),
       1500},
      {"format 2: tracks play one after another, each with its own tempo",
       Midi(2, 480, {Track(Tempo(0, 1000000) + EndOfTrack(480)), Track(EndOfTrack(480))}), 1500},
      {"SMPTE 25 frames of 40 ticks: 1000 ticks a second, tempo ignored",
       Midi(0, 0xE728, {Track(Tempo(0, 1000000) + EndOfTrack(1500))}), 1500},
      {"system exclusive, text events and unknown chunks are skipped",
       Midi(0, 480, {Bytes{'X', 'T', 'R', 'A', 0, 0, 0, 2, 1, 2},
                     Track(Delta(0) + Bytes{0xF0, 0x03, 0x7E, 0x7F, 0xF7} + Delta(0) + Bytes{0xFF, 0x01, 0x02, 'h', 'i'} +
                           EndOfTrack(960))}),
       1000},
      {"a track without its end-of-track event ends at its last event",
       Midi(0, 480, {Track(NoteOn(0, 60) + NoteOff(480, 60))}), 500},
      {"an empty piece lasts no time", Midi(0, 480, {Track(EndOfTrack())}), 0},
      {"half a millisecond rounds up: 3 ticks of 0.5 ms", Midi(0, 1000, {Track(EndOfTrack(3))}), 2},
      {"less than half rounds down: 3 ticks of 0.8 ms", Midi(0, 1000, {Track(Tempo(0, 800000) + EndOfTrack(3))}), 2},
      {"channel pressure carries one data byte",
       Midi(0, 480, {Track(NoteOn(0, 60) + Delta(0) + Bytes{0xD0, 0x40} + Delta(0) + Bytes{0xD1, 0x20} +
                           NoteOff(960, 60) + EndOfTrack())}),
       1000},
  };
  // Streaming the case name makes a failing row identify itself.
  for (const auto& c : cases) EXPECT_EQ(LengthOf(c.file), c.ms) << c.name;
}

TEST(MidiLength, RejectsDamagedFilesNamingTheFault) {
  // This complete piece is cut three bytes short so that a chunk length overruns the file.
  const Bytes good = MidiPiece(1);
  // A header with an empty track list, for the "no tracks" case.
  Bytes header = Midi(0, 480, {});
  struct Case {
    const char* name;
    Bytes file;
    const char* fault;
  };
  // Each fault string must appear in the error text. Notes on the rows: 0xE1 is -31 frames. A
  // delta time of five bytes exceeds the four-byte variable-length limit. The day-long case takes
  // about 16.8 s per tick over 0x0FFFFFFF ticks.
  const Case cases[] = {
      {"empty", {}, "MThd"},
      {"a WAV file", Wave(0.1), "MThd"},
      {"format 3", Midi(3, 480, {Track(EndOfTrack())}), "format 3"},
      {"division 0", Midi(0, 0, {Track(EndOfTrack())}), "division"},
      {"SMPTE with 31 frames", Midi(0, 0xE128, {Track(EndOfTrack())}), "SMPTE"},
      {"no tracks", header, "no tracks"},
      {"chunk longer than the file", Bytes(good.begin(), good.end() - 3), "runs past the end"},
      {"five-byte delta time", Midi(0, 480, {Track(Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0})}), "delta"},
      {"running status at the start", Midi(0, 480, {Track(Bytes{0x00, 60, 100})}), "running status"},
      {"meta event longer than its track", Midi(0, 480, {Track(Bytes{0x00, 0xFF, 0x01, 0x7F, 'x'})}), "meta event"},
      {"sysex longer than its track", Midi(0, 480, {Track(Bytes{0x00, 0xF0, 0x7F, 0x01})}), "system-exclusive"},
      {"truncated note", Midi(0, 480, {Track(Bytes{0x00, 0x90, 60})}), "channel event"},
      {"tempo of zero", Midi(0, 480, {Track(Tempo(0, 0) + EndOfTrack(10))}), "tempo of 0"},
      {"status byte 0xF4", Midi(0, 480, {Track(Bytes{0x00, 0xF4})}), "status byte 244"},
      {"longer than a day: 0x0FFFFFFF ticks at the slowest tempo",
       Midi(0, 1, {Track(Tempo(0, 0xFFFFFF) + EndOfTrack(0x0FFFFFFF))}), "more than a day"},
  };
  for (const auto& c : cases) {
    auto length = ReadMidiLength(c.file);
    // ASSERT stops the test before std::get<MidiError> below, which would throw if the file had
    // been read as a length.
    ASSERT_TRUE(std::holds_alternative<MidiError>(length)) << c.name;
    EXPECT_NE(std::get<MidiError>(length).what.find(c.fault), std::string::npos)
        << c.name << ": " << std::get<MidiError>(length).what;
  }
}

// Every cut and a few thousand random corruptions of a real piece either read or
// are refused; none may crash or read outside the buffer.
TEST(MidiLength, SurvivesTruncatedAndCorruptedFiles) {
  // Format 1 with running status, a zero-delta note and a sysex event, so that cuts and
  // corruptions reach several parsing paths.
  const Bytes good = Midi(1, 480, {Track(Tempo(0, 400000) + EndOfTrack()),
                                   Track(NoteOn(0, 60) + Bytes{0x30, 64, 90} + NoteOff(200, 60) + NoteOff(0, 64) +
                                         Delta(0) + Bytes{0xF0, 0x02, 0x01, 0xF7} + EndOfTrack(100))});
  // Every prefix, from zero bytes up to one byte short.
  for (std::size_t size = 0; size < good.size(); ++size) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    (void)ReadMidiLength(cut);
  }
  // A fixed seed makes the corruptions repeat identically from run to run.
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    Bytes bad = good;
    // Between 1 and 4 bytes are overwritten, the count cycling with i.
    for (int flips = 1 + i % 4; flips > 0; --flips) bad[random() % bad.size()] = static_cast<std::uint8_t>(random());
    auto length = ReadMidiLength(bad);
    // A corrupted file may still read; when it does, its length must not be negative.
    if (auto* ms = std::get_if<long>(&length)) {
      EXPECT_GE(*ms, 0);
    }
  }
}

TEST(MidiLength, RefusesFilesOverTheSizeCapWithoutReadingThem) {
  TempDir dir;
  Bytes huge = MidiPiece(1);
  // Zero padding takes the file one byte past the cap, so it is refused however it parses.
  huge.resize(kMaxMidiFileBytes + 1, 0);
  WriteFile(dir / "Huge.mid", huge);
  WriteFile(dir / "Fine.mid", MidiPiece(2.5));
  EXPECT_TRUE(std::holds_alternative<MidiError>(ReadMidiFileLength(dir / "Huge.mid")));
  EXPECT_TRUE(std::holds_alternative<MidiError>(ReadMidiFileLength(dir / "Missing.mid")));
  // MidiPiece(2.5) lasts 2.5 s, so 2500 ms.
  EXPECT_EQ(std::get<long>(ReadMidiFileLength(dir / "Fine.mid")), 2500);
}

}  // namespace
}  // namespace tavro::testing
