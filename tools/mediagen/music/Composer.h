// A small deterministic composer for the game's background music: a style
// (key, tempo, groove, instruments, chord progressions) and a seed give one
// piece in song form, with intro, themes that repeat and vary, and an ending.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavro::media::music {

enum class Mode { Major, Mixolydian, Dorian };

// Drum grooves.
enum class Groove { Pop, Rock, Disco, Shuffle, Bossa, March, Calypso, Polka, Funk, Waltz, Reggae, Gallop };

enum class BassLine { RootFifth, Octaves, Walking, Eighths, Syncopated, Bossa, Calypso, Reggae, Gallop, Waltz };

// How the chords are played.
enum class Comp { Offbeats, Quarters, Pad, Arp8, Arp16, Pop, Waltz };

// One note of a hand-written motif: position and length in sixteenths from the
// start of the motif, pitch in steps of the key's scale from the tonic (7 = octave).
struct MotifNote {
  int step;
  int length;
  int degree;
};

// General MIDI programs; -1 leaves a part out.
struct Instruments {
  int lead;
  int lead2;  // doubles, harmonises and takes over the melody in the middle section
  int comp;
  int pad;
  int bass;
};

struct Style {
  std::string_view title;
  int bpm;
  int tonic;  // pitch class, 0 = C
  Mode mode;
  int beatsPerBar;  // 3 or 4
  bool swing;
  Groove groove;
  BassLine bass;
  Comp comp;
  Instruments programs;
  // Eight bars each, roman numerals from the tonic's major scale ("I vi ii-V bVII"):
  // upper case major, lower case minor, "7", "maj7", "sus4" suffixes, "-" splits a bar.
  std::string_view progressionA;
  std::string_view progressionB;
  double density;  // 0 calm melody .. 1 busy melody
  int modulation;  // semitones up for the last chorus; 0 for none
  std::uint32_t seed;
  std::vector<MotifNote> motifA;  // two bars; empty: composed from the seed
  std::vector<MotifNote> motifB;
};

inline constexpr int kTicksPerQuarter = 480;

// The Standard MIDI File of the piece.
std::vector<std::uint8_t> Compose(const Style& style);

}  // namespace tavro::media::music
