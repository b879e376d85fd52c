#pragma once
// Small media files written by the tests themselves: MIDI pieces with a known
// length and WAV tones with a known duration and level.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavro::testing {

using Bytes = std::vector<std::uint8_t>;

// One MIDI track chunk ("MTrk" and its length) around raw event bytes.
Bytes Track(const Bytes& events);
// "MThd" with the format, the track count and the division, followed by the tracks.
Bytes Midi(int format, int division, const std::vector<Bytes>& tracks);

// Event helpers: a delta time followed by the event.
Bytes Delta(std::uint32_t ticks);
Bytes Tempo(std::uint32_t delta, std::uint32_t microsPerQuarter);
Bytes NoteOn(std::uint32_t delta, int key, int velocity = 110, int channel = 0);
Bytes NoteOff(std::uint32_t delta, int key, int channel = 0);
Bytes EndOfTrack(std::uint32_t delta = 0);
Bytes operator+(Bytes a, const Bytes& b);

// A playable piece: piano notes for `seconds` at the default tempo, ending there.
Bytes MidiPiece(double seconds, int velocity = 110);

// A 16-bit mono PCM WAV at 44100 Hz: a sine of `hertz` at `level` (0..1) of full scale.
Bytes Wave(double seconds, double hertz = 440, double level = 0.5);

void WriteFile(const std::filesystem::path& file, const Bytes& bytes);

// A fresh empty directory under the system's temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tavro::testing
