// The background tunes in the program directories: Standard MIDI Files that
// parse completely, last 60 to 150 seconds by their tempo map (as the game's
// own reader measures them), play at full channel volume with strong
// velocities, stay in key, end without hanging notes, differ from each other,
// and render through the General MIDI soundfont to music that is heard throughout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <unistd.h>

#include "audio/MidiFile.h"
#include "tests/media/AudioWaveReader.h"
#include "tools/mediagen/Audio.h"

namespace tavro::media {
namespace {

namespace fs = std::filesystem;
using namespace audiocheck;

// Number of tunes, so the files are Midi0.mid to Midi19.mid. The generation test also treats 0 to
// kTunes - 1 as the only tracks MakeMidi produces.
constexpr int kTunes = 20;

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector instead of
// throwing, and ParseSong then reports "no MThd header".
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// For example, track 7 gives "Midi7.mid".
std::string TuneName(int track) { return "Midi" + std::to_string(track) + ".mid"; }

// ---- An independent reader for the checks ----

struct NoteEvent {
  // Absolute tick within the song, the running sum of the delta times in its own track.
  std::uint64_t tick;
  // Low nibble of the status byte, 0 to 15. Channel 9 is the General MIDI drum channel in the
  // checks below.
  int channel;
  int key;
  int velocity;  // 0: note off
};

// Result of ParseSong. When error is not empty, the other fields hold only what was read before
// the failure and must not be trusted.
struct Song {
  int format = -1;
  int division = 0;
  std::vector<NoteEvent> notes;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos;  // tick, microseconds per quarter
  // "Before" means earlier in the byte stream, not earlier in time. channelsWithNotes grows across
  // tracks in file order, so controllers in a later track are dropped once an earlier track has
  // played that channel. A repeated controller keeps its last value.
  std::map<int, std::map<int, int>> controlsBeforeNotes;        // channel -> controller -> value
  std::set<int> programmed;                                     // channels with a program change before their notes
  // Set by the last key signature meta event read. The byte is read as signed, so flats are
  // negative.
  std::optional<int> keySharps;
  // Largest End of Track tick over all tracks, which is where the song ends.
  std::uint64_t endTick = 0;
  std::string error;

  // Walks the tempo changes in tick order and adds each segment at the tempo in force. Before the
  // first change the tempo is 500000 microseconds per quarter. For example, with division 480 and
  // no tempo events, tick 960 gives 960 * 500000 / 1e6 / 480 = 1.0 s. A change at exactly tick is
  // skipped because it affects no time before it.
  double Seconds(std::uint64_t tick) const {
    double seconds = 0.0;
    std::uint64_t at = 0;
    std::uint32_t tempo = 500000;
    for (const auto& [t, micros] : tempos) {
      if (t >= tick) break;
      seconds += static_cast<double>(t - at) * tempo / 1e6 / division;
      at = t;
      tempo = micros;
    }
    return seconds + static_cast<double>(tick - at) * tempo / 1e6 / division;
  }
};

// Reads the header, then each MTrk chunk in turn, decoding events with running status. The first
// error stops parsing. Notes and tempos are sorted by tick at the end so the tracks merge into one
// timeline.
Song ParseSong(const std::vector<std::uint8_t>& b) {
  Song song;
  std::size_t at = 0;
  // Reads n bytes as a big-endian unsigned number. It does no bounds check; callers check the size
  // first.
  auto big = [&](std::size_t pos, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | b[pos + static_cast<std::size_t>(i)];
    return v;
  };
  // The header chunk must be exactly 6 bytes long.
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || big(4, 4) != 6) {
    song.error = "no MThd header";
    return song;
  }
  song.format = static_cast<int>(big(8, 2));
  const std::uint32_t tracks = big(10, 2);
  song.division = static_cast<int>(big(12, 2));
  // If the top bit of the division is set, the file uses SMPTE timing instead of ticks per
  // quarter, which Seconds cannot convert.
  if (song.division & 0x8000) {
    song.error = "SMPTE division";
    return song;
  }
  at = 14;
  std::set<int> channelsWithNotes;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    // Track chunks must follow one another directly; any other chunk here counts as an error.
    if (at + 8 > b.size() || std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) != "MTrk") {
      song.error = "track " + std::to_string(t) + ": no MTrk chunk";
      return song;
    }
    // Byte just past this track's data, which bounds every read in the track.
    const std::size_t end = at + 8 + big(at + 4, 4);
    if (end > b.size()) {
      song.error = "track " + std::to_string(t) + " runs past the end";
      return song;
    }
    std::size_t p = at + 8;
    std::uint64_t tick = 0;
    // Reset for each track, so running status never carries from one chunk into the next.
    int status = 0;
    bool ended = false;
    // Reads a variable-length number of up to four bytes, seven bits each, where a set high bit
    // means more bytes follow. For example, 0x81 0x00 gives 128. Running past four bytes or past
    // the chunk end sets the error.
    auto vlq = [&]() {
      std::uint32_t v = 0;
      for (int i = 0; i < 4 && p < end; ++i) {
        const std::uint8_t c = b[p++];
        v = v << 7 | (c & 0x7F);
        if (!(c & 0x80)) return v;
      }
      song.error = "bad variable-length number";
      return v;
    };
    // The loop stops at End of Track. Any bytes left after it are caught by the check on ended and
    // p below.
    while (p < end && !ended && song.error.empty()) {
      tick += vlq();
      std::uint8_t s = b[p];
      // A meta event is 0xFF, a type byte, a length, then data. Tempo (0x51) carries 3 bytes of
      // microseconds per quarter. Key signature (0x59) starts with the signed count of sharps.
      if (s == 0xFF) {
        const int type = b[p + 1];
        p += 2;
        const std::uint32_t len = vlq();
        if (type == 0x51 && len == 3) song.tempos.push_back({tick, big(p, 3)});
        if (type == 0x59 && len == 2) song.keySharps = static_cast<std::int8_t>(b[p]);
        if (type == 0x2F) {
          ended = true;
          song.endTick = std::max(song.endTick, tick);
        }
        p += len;
        continue;
      }
      // System exclusive data is skipped by its length and leaves running status unchanged.
      if (s == 0xF0 || s == 0xF7) {
        ++p;
        p += vlq();
        continue;
      }
      // A byte with the high bit set is a new status. Otherwise the last status repeats and this
      // byte is already the first data byte.
      if (s & 0x80) {
        status = s;
        ++p;
      } else if (status == 0) {
        song.error = "running status without a status byte";
        break;
      }
      const int kind = status & 0xF0;
      const int channel = status & 0x0F;
      const int d1 = b[p];
      // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
      // messages carry two.
      const int d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : b[p + 1];
      p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      // A note off is stored with velocity 0, and so is a note on with velocity 0, so both close a
      // note the same way.
      if (kind == 0x90 || kind == 0x80) {
        song.notes.push_back({tick, channel, d1, kind == 0x90 ? d2 : 0});
        channelsWithNotes.insert(channel);
      } else if (kind == 0xB0 && !channelsWithNotes.count(channel)) {
        song.controlsBeforeNotes[channel][d1] = d2;
      } else if (kind == 0xC0 && !channelsWithNotes.count(channel)) {
        song.programmed.insert(channel);
      }
    }
    if (!song.error.empty()) return song;
    // The track must finish with End of Track exactly at its chunk's end, with no trailing bytes.
    if (!ended || p != end) {
      song.error = "track " + std::to_string(t) + " does not end with End of Track at its chunk's end";
      return song;
    }
    at = end;
  }
  // The stable sort keeps file order among events at the same tick, so a note off written before a
  // note on of the same key stays first.
  std::stable_sort(song.notes.begin(), song.notes.end(), [](const NoteEvent& a, const NoteEvent& b) { return a.tick < b.tick; });
  // Seconds needs the tempo changes in tick order, even when they come from several tracks.
  std::sort(song.tempos.begin(), song.tempos.end());
  return song;
}

Song LoadTune(int track) { return ParseSong(ReadBytes(fs::path(TAVRO_DIR_1) / TuneName(track))); }

// ---- File checks ----

class Tune : public ::testing::TestWithParam<int> {};

// The independent reader and the game's ReadMidiLength, given in milliseconds, must agree within
// 50 ms. The tune must also be byte-identical in both program directories.
TEST_P(Tune, ParsesAndLastsOneToTwoAndAHalfMinutesAsTheGameMeasuresIt) {
  const auto bytes = ReadBytes(fs::path(TAVRO_DIR_1) / TuneName(GetParam()));
  const Song song = ParseSong(bytes);
  ASSERT_TRUE(song.error.empty()) << song.error;
  EXPECT_TRUE(song.format == 0 || song.format == 1);
  const double seconds = song.Seconds(song.endTick);
  EXPECT_GE(seconds, 60.0);
  EXPECT_LE(seconds, 150.0);
  const MidiLength gameLength = ReadMidiLength(bytes);
  // ReadMidiLength gives either a length as long or a MidiError.
  ASSERT_TRUE(std::holds_alternative<long>(gameLength)) << std::get<MidiError>(gameLength).what;
  EXPECT_NEAR(std::get<long>(gameLength) / 1000.0, seconds, 0.05);
  EXPECT_EQ(ReadBytes(fs::path(TAVRO_DIR_2) / TuneName(GetParam())), bytes) << "the programs play different files";
}

TEST_P(Tune, PlaysLoudOnEveryChannelWithMelodyBassAndDrums) {
  const Song song = LoadTune(GetParam());
  ASSERT_TRUE(song.error.empty()) << song.error;
  std::set<int> channels;
  std::vector<int> velocities;
  for (const NoteEvent& n : song.notes) {
    if (n.velocity > 0) {
      channels.insert(n.channel);
      velocities.push_back(n.velocity);
    }
  }
  // Channel 9 carries General MIDI percussion.
  EXPECT_TRUE(channels.count(9)) << "no drums";
  EXPECT_GE(channels.size(), 4u) << "melody, chords, bass and drums";
  // Gives the controller value set before the channel's first note, or -1 if none was set.
  auto control = [&](int channel, int controller) {
    const auto c = song.controlsBeforeNotes.find(channel);
    if (c == song.controlsBeforeNotes.end()) return -1;
    const auto v = c->second.find(controller);
    return v == c->second.end() ? -1 : v->second;
  };
  for (int channel : channels) {
    EXPECT_EQ(control(channel, 7), 127) << "channel volume of channel " << channel;
    EXPECT_EQ(control(channel, 11), 127) << "expression of channel " << channel;
    if (channel != 9) {
      // The drum channel needs no program change, since channel 9 always plays percussion.
      EXPECT_TRUE(song.programmed.count(channel)) << "no instrument on channel " << channel;
    }
  }
  std::sort(velocities.begin(), velocities.end());
  ASSERT_FALSE(velocities.empty());
  // The sorted velocities are indexed at size/2 for the median and at size/10 for the tenth
  // percentile. For example, with 1000 notes these are indices 500 and 100.
  EXPECT_GE(velocities[velocities.size() / 2], 100) << "median velocity";
  // Instruments the soundfont plays loudly are balanced with softer velocities, but no part whispers.
  EXPECT_GE(velocities[velocities.size() / 10], 64) << "a tenth of the notes are soft";
}

TEST_P(Tune, StaysInKeyAndEndsWithoutHangingNotes) {
  const Song song = LoadTune(GetParam());
  ASSERT_TRUE(song.error.empty()) << song.error;
  ASSERT_TRUE(song.keySharps.has_value()) << "no key signature";
  // The major scale of the key signature; the modal tunes share their parent's notes.
  const int tonic = ((*song.keySharps * 7) % 12 + 12) % 12;
  std::set<int> scale;
  for (int step : {0, 2, 4, 5, 7, 9, 11}) scale.insert((tonic + step) % 12);
  // Counted over the first half: the last chorus may rise into another key.
  int inKey = 0, pitched = 0;
  // Count of open notes per (channel, key). Overlapping note ons of the same key stack up and each
  // needs its own note off.
  std::map<std::pair<int, int>, int> sounding;
  std::uint64_t lastOff = 0;
  for (const NoteEvent& n : song.notes) {
    auto& count = sounding[{n.channel, n.key}];
    if (n.velocity > 0) {
      ++count;
      // Compares ticks, so the half is measured in ticks, not seconds.
      if (n.channel != 9 && n.tick < song.endTick / 2) {
        ++pitched;
        inKey += scale.count(n.key % 12) ? 1 : 0;
      }
    } else {
      EXPECT_GT(count, 0) << "note off without note on, key " << n.key << " channel " << n.channel;
      --count;
      lastOff = std::max(lastOff, n.tick);
    }
  }
  // Any count left above zero is a note that was never released.
  for (const auto& [note, count] : sounding) EXPECT_EQ(count, 0) << "hanging note " << note.second << " channel " << note.first;
  ASSERT_GT(pitched, 0);
  EXPECT_GE(static_cast<double>(inKey) / pitched, 0.85) << inKey << " of " << pitched << " notes in the key";
  // The piece ends when its music does, so the next tune follows without a gap.
  EXPECT_LE(song.Seconds(song.endTick) - song.Seconds(lastOff), 2.0);
}

// The test names are Midi0 to Midi19, one for each tune.
INSTANTIATE_TEST_SUITE_P(AllTunes, Tune, ::testing::Range(0, kTunes),
                         [](const ::testing::TestParamInfo<int>& info) { return "Midi" + std::to_string(info.param); });

// Compares the first 24 note ons of channel 0 for each tune, and the raw bytes, across all tunes.
TEST(Tunes, AreTwentyDifferentPieces) {
  std::set<std::vector<int>> openings;
  std::set<std::vector<std::uint8_t>> files;
  for (int track = 0; track < kTunes; ++track) {
    const Song song = LoadTune(track);
    ASSERT_TRUE(song.error.empty()) << TuneName(track) << ": " << song.error;
    std::vector<int> melody;  // the first notes of the melody channel
    for (const NoteEvent& n : song.notes) {
      if (n.channel == 0 && n.velocity > 0 && melody.size() < 24) melody.push_back(n.key);
    }
    openings.insert(melody);
    files.insert(ReadBytes(fs::path(TAVRO_DIR_1) / TuneName(track)));
  }
  EXPECT_EQ(openings.size(), static_cast<std::size_t>(kTunes)) << "two tunes open with the same melody";
  EXPECT_EQ(files.size(), static_cast<std::size_t>(kTunes));
}

// Generating a tune again must reproduce the built file exactly. Tracks outside the range give no
// bytes.
TEST(TuneGeneration, GivesTheBytesOfTheBuildEveryTimeAndNothingOutsideTheRange) {
  for (int track = 0; track < kTunes; ++track) {
    EXPECT_EQ(MakeMidi(track), ReadBytes(fs::path(TAVRO_DIR_1) / TuneName(track))) << TuneName(track);
  }
  EXPECT_TRUE(MakeMidi(-1).empty());
  EXPECT_TRUE(MakeMidi(kTunes).empty());
}

// ---- Rendered through the synthesiser ----

std::optional<fs::path> FindProgram(const std::string& name) {
  // Falls back to /usr/bin:/bin when PATH is unset.
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // The test uses <= so that a trailing empty PATH entry is also tried. An empty entry yields just
  // the name, which is resolved against the current directory.
  while (start <= dirs.size()) {
    // When there is no further colon, find returns npos and min turns it into the end of the
    // string.
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, colon - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = colon + 1;
  }
  return std::nullopt;
}

// Returns the first of the listed soundfont files that exists.
std::optional<fs::path> FindSoundfont() {
  for (const char* file : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
                           "/usr/share/sounds/sf2/default-GM.sf2"}) {
    if (fs::exists(file)) return fs::path(file);
  }
  return std::nullopt;
}

class RenderedTune : public ::testing::TestWithParam<int> {};

TEST_P(RenderedTune, IsHeardThroughoutItsLength) {
  const auto synthesiser = FindProgram("fluidsynth");
  // A missing synthesiser skips the test, but a missing soundfont fails it.
  if (!synthesiser) GTEST_SKIP() << "the fluidsynth program is not installed";
  const auto soundfont = FindSoundfont();
  ASSERT_TRUE(soundfont) << "no General MIDI soundfont";

  const fs::path tune = fs::path(TAVRO_DIR_1) / TuneName(GetParam());
  const Song song = LoadTune(GetParam());
  ASSERT_TRUE(song.error.empty()) << song.error;
  const double length = song.Seconds(song.endTick);

  // The process id and tune number in the file name keep parallel runs from overwriting each
  // other's output.
  const fs::path out = fs::temp_directory_path() /
                       ("tavro-render-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()) + ".wav");
  // A low rate without effects keeps the render quick. Gain 0.3 is the game's music
  // volume: a quarter of the mixer's full volume, which drives the synthesiser at 1.2.
  const std::string command = "'" + synthesiser->string() + "' -ni -q -g 0.3 -r 22050 -o synth.reverb.active=0 "
                              "-o synth.chorus.active=0 -F '" + out.string() + "' '" + soundfont->string() + "' '" +
                              tune.string() + "' >/dev/null 2>&1";
  // std::system returns 0 only when the shell command exits successfully.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const WaveData wave = ReadWave(ReadBytes(out));
  // The file is removed before the following assertions, so a failed check leaves no file behind.
  fs::remove(out);
  ASSERT_TRUE(wave.ok) << wave.error;

  // The synthesiser stops once the last cymbal and release have died away.
  EXPECT_GE(wave.Seconds(), length - 0.5);
  // Allows up to ten seconds of release tail after the last event.
  EXPECT_LE(wave.Seconds(), length + 10.0);
  const Level level = Measure(wave.samples);
  EXPECT_GT(Decibels(level.rms), -30.0) << "too quiet beside the sound effects";
  EXPECT_LT(level.peak, 0.99) << "clipped";
  // No stretch of dead air: every five seconds of the piece carries music.
  const std::size_t window = static_cast<std::size_t>(5.0 * wave.rate);
  for (std::size_t from = 0; from + window <= static_cast<std::size_t>(length * wave.rate); from += window) {
    EXPECT_GT(Decibels(Measure(wave.samples, from, from + window).rms), -40.0)
        << "silent from " << static_cast<double>(from) / wave.rate << " s";
  }
}

// These tests are named Midi0 to Midi19, the same as the file checks.
INSTANTIATE_TEST_SUITE_P(AllTunes, RenderedTune, ::testing::Range(0, kTunes),
                         [](const ::testing::TestParamInfo<int>& info) { return "Midi" + std::to_string(info.param); });

}  // namespace
}  // namespace tavro::media
