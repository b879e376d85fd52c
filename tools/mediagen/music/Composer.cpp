/*
 * Composes a whole piece of music from a Style and returns it encoded as a MIDI file. The Composer
 * parses the two chord progressions, takes or generates a two-bar motif for each, and grows each
 * motif into an eight-bar phrase. It then lays out a two-bar intro, a form of A and B sections and
 * a two-bar ending, appending step-timed Notes to the part lists in parts_. Velocities are scaled
 * from a per-instrument loudness table so the accompaniment sits below the tune. Build turns steps
 * into ticks, with optional swing, and writes a conductor track plus one track per part. Every
 * random choice draws on the single rng_, so the order of calls shapes the result.
 */
#include "tools/mediagen/music/Composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/LetterCase.h"
#include "tools/mediagen/music/Midi.h"
#include "tools/mediagen/sounds/Synth.h"

namespace tavro::media::music {

namespace {

using synth::Rng;

// All note positions and lengths below are counted in these steps; Tick converts them to MIDI
// ticks.
constexpr int kStepTicks = kTicksPerQuarter / 4;  // one sixteenth

// MIDI channels of the parts.
constexpr int kLeadChannel = 0;
constexpr int kLead2Channel = 1;
constexpr int kCompChannel = 2;
constexpr int kPadChannel = 3;
constexpr int kBassChannel = 4;
// Channel 9, counted from zero, is the General MIDI percussion channel.
constexpr int kDrumChannel = 9;

// General MIDI drum keys.
constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClap = 39, kTomLow = 41, kClosedHat = 42, kTomMid = 45,
              kPedalHat = 44, kOpenHat = 46, kTomHigh = 48, kCrash = 49, kTomHighest = 50, kRide = 51,
              kTambourine = 54, kCowbell = 56, kHighConga = 62, kOpenConga = 63, kLowConga = 64, kShaker = 70,
              kWoodBlock = 76;

// ---- Harmony ----

std::array<int, 7> ModeScale(Mode mode) {
  // Semitone offsets of the seven degrees above the tonic; Major and any other value fall through
  // to the major scale.
  switch (mode) {
    case Mode::Mixolydian: return {0, 2, 4, 5, 7, 9, 10};
    case Mode::Dorian: return {0, 2, 3, 5, 7, 9, 10};
    case Mode::Major: break;
  }
  return {0, 2, 4, 5, 7, 9, 11};
}

// Works for negative values, where plain % would not: Mod12(-1) is ((-1 % 12) + 12) % 12 = 11.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

// Tones may run past 11 (a root of 10 with a fifth gives 17), so comparisons go through Mod12.
struct Chord {
  int root = 0;            // semitones above the tonic
  std::vector<int> tones;  // semitones above the tonic, root first

  // Compares pitch classes, so a tone an octave away still counts as a member.
  bool Has(int pitchClass) const {
    return std::any_of(tones.begin(), tones.end(), [&](int t) { return Mod12(t) == Mod12(pitchClass); });
  }
};

// Parses a Roman-numeral chord such as "bVII" or "ii7". "bVII" gives accidental -1 and degree 6,
// so the root is Mod12(11 - 1) = 10 and the tones are {10, 14, 17}; "ii" is minor on root 2,
// giving {2, 5, 9}. An unrecognised numeral leaves degree 0, and an unrecognised suffix leaves a
// plain triad.
Chord ParseChord(std::string_view token) {
  static constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
  int accidental = 0;
  std::size_t i = 0;
  // A leading 'b' cannot be mistaken for a numeral, because numerals use only I, V, i and v.
  if (i < token.size() && token[i] == 'b') accidental = -1, ++i;
  if (i < token.size() && token[i] == '#') accidental = 1, ++i;
  const std::size_t numeralStart = i;
  while (i < token.size() && std::string_view("IViv").find(token[i]) != std::string_view::npos) ++i;
  std::string numeral(token.substr(numeralStart, i - numeralStart));
  // A lower-case numeral means a minor third.
  const bool minor = !numeral.empty() && IsAsciiLower(numeral[0]);
  numeral = AsciiUpperCase(numeral);
  static constexpr std::array<std::string_view, 7> kNumerals = {"I", "II", "III", "IV", "V", "VI", "VII"};
  int degree = 0;
  for (int d = 0; d < 7; ++d) {
    if (numeral == kNumerals[d]) degree = d;
  }
  const std::string_view suffix = token.substr(i);
  Chord chord;
  chord.root = Mod12(kMajor[degree] + accidental);
  int third = minor ? 3 : 4;
  int fifth = 7;
  // "dim" sets both the third and the fifth, even after an upper-case numeral.
  if (suffix == "dim") third = 3, fifth = 6;
  if (suffix == "sus4") third = 5;
  chord.tones = {chord.root, chord.root + third, chord.root + fifth};
  // Sevenths and sixths are appended after the triad, so tones[0] stays the root and tones[2] the
  // fifth, which PlayBass relies on.
  if (suffix == "7") chord.tones.push_back(chord.root + 10);
  if (suffix == "maj7") chord.tones.push_back(chord.root + 11);
  if (suffix == "6") chord.tones.push_back(chord.root + 9);
  return chord;
}

// A bar of harmony: one chord, or two with the second from `split`.
struct BarHarmony {
  Chord first;
  Chord second;
  // When equal to the bar length, At always returns `first`.
  int split;  // step within the bar where `second` begins

  const Chord& At(int stepInBar) const { return stepInBar < split ? first : second; }
};

// Bars are separated by spaces; a bar is "X" or "X-Y". A two-chord bar changes halfway, so split
// is 8 in a 16-step bar and 6 in a 12-step bar. Runs of spaces and trailing spaces yield no empty
// bars.
std::vector<BarHarmony> ParseProgression(std::string_view text, int barSteps) {
  std::vector<BarHarmony> bars;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view bar = text.substr(pos, end - pos);
    pos = end;
    // Reached when spaces run to the end of the text.
    if (bar.empty()) continue;
    const std::size_t dash = bar.find('-');
    BarHarmony h;
    // With no dash, substr(0, npos) takes the whole bar.
    h.first = ParseChord(bar.substr(0, dash));
    if (dash == std::string_view::npos) {
      h.second = h.first;
      h.split = barSteps;
    } else {
      h.second = ParseChord(bar.substr(dash + 1));
      h.split = barSteps / 2;
    }
    bars.push_back(h);
  }
  return bars;
}

// The key's scale bent to fit a chord: a chord tone a semitone from a scale
// note that the chord lacks replaces it (the flat seventh of bVII, the raised
// fourth of II).
std::array<int, 7> LocalScale(const std::array<int, 7>& scale, const Chord& chord) {
  std::array<int, 7> local = scale;
  for (int tone : chord.tones) {
    const int pc = Mod12(tone);
    // Chord tones already in the key leave the scale untouched.
    if (std::find(scale.begin(), scale.end(), pc) != scale.end()) continue;
    for (auto& s : local) {
      // Circular semitone distance from the scale note to the chord tone. For the major scale and
      // bVII {10, 14, 17}, pc 10 is foreign; s = 11 gives |Mod12(11 - 10 + 6) - 6| = 1, and the
      // chord lacks 11, so 11 becomes 10.
      const int diff = std::abs(Mod12(s - pc + 6) - 6);
      // A scale note the chord itself uses is never replaced, even when it sits a semitone away.
      if (diff == 1 && !chord.Has(s)) {
        s = pc;
        // Each foreign chord tone replaces at most one scale note.
        break;
      }
    }
  }
  return local;
}

// Degrees outside 0..6 wrap into other octaves with floor division. In the major scale, degree -1
// gives octave -1, index 6 and -12 + 11 = -1; degree 9 gives octave 1, index 2 and 12 + 4 = 16.
int DegreeToSemitones(int degree, const std::array<int, 7>& scale) {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int index = degree - octave * 7;
  return octave * 12 + scale[index];
}

// ---- Balance ----

// The soundfont plays some instruments far louder than others (a string
// ensemble sounds 20 dB above a xylophone), and every channel stays at full
// volume, so the parts are balanced by velocity. The figures are the level of
// an arpeggio at full velocity through the General MIDI soundfont the game
// plays with (TimGM6mb), in dB of full scale: middle register for melody
// and chord instruments, two octaves lower for the basses.
double ProgramLoudness(int program) {
  struct Level {
    int program;
    double db;
  };
  static constexpr Level kLevels[] = {
      {0, -33.4},  {1, -33.2},  {3, -31.6},  {4, -27.8},  {7, -30.4},  {8, -33.0},  {9, -38.2},  {11, -26.7},
      {12, -36.1}, {13, -42.1}, {16, -29.5}, {18, -28.3}, {20, -27.6}, {21, -29.1}, {22, -28.0}, {24, -30.8},
      {25, -32.8}, {27, -32.0}, {28, -33.3}, {29, -29.8}, {32, -28.7}, {33, -28.8}, {34, -30.6}, {35, -28.3},
      {36, -28.2}, {38, -28.7}, {39, -29.1}, {40, -26.2}, {46, -25.7}, {48, -18.1}, {49, -32.4}, {50, -26.5},
      {52, -28.3}, {56, -29.4}, {57, -30.2}, {58, -31.9}, {60, -22.0}, {61, -33.3}, {62, -29.7}, {65, -27.4},
      {68, -26.3}, {71, -27.3}, {72, -26.6}, {73, -26.5}, {74, -27.2}, {75, -28.4}, {78, -26.9}, {79, -23.8},
      {80, -25.8}, {81, -23.9}, {82, -25.7}, {83, -29.1}, {88, -26.7}, {89, -33.9}, {105, -33.8}, {110, -26.9},
      {114, -34.8},
  };
  // A linear search of a short table.
  for (const Level& l : kLevels) {
    if (l.program == program) return l.db;
  }
  // Programs missing from the table, including negative "no instrument" values, count as -30 dB.
  return -30.0;
}

// The tune is played at this level, or as loud as its instrument goes.
constexpr double kTuneLevelDb = -25.0;

// ---- Notes and parts ----

struct Note {
  int step;    // sixteenths from the start of the piece
  int length;  // sixteenths
  int key;
  int velocity;
};

// One list per output track, filled in step order within each call but not sorted overall; Build
// converts the steps to ticks.
struct Parts {
  std::vector<Note> lead, lead2, comp, pad, bass, drums;
};

// A melody note in scale steps, before it becomes a key.
struct Tone {
  int step;  // within its passage
  int length;
  int degree;
};

// Holds the state for one composition. Build appends to parts_ and advances rng_ and voiceCentre_,
// so a second Build on the same object would add its notes on top of the first.
class Composer {
public:
  // Members are initialised in declaration order, and barSteps_ is declared before progA_ and
  // progB_, so the progressions are parsed with the right bar length. style_ is a reference, so
  // the Style must outlive the Composer.
  explicit Composer(const Style& style)
      : style_(style),
        rng_(style.seed * 2654435761u + 17u),
        scale_(ModeScale(style.mode)),
        barSteps_(style.beatsPerBar * 4),
        progA_(ParseProgression(style.progressionA, barSteps_)),
        progB_(ParseProgression(style.progressionB, barSteps_)) {
    // The tonic nearest G4, so every tune sings in the same comfortable register.
    melodyBase_ = 60 + style.tonic;
    // Tonic 0 gives 60, which is raised to 72; tonic 7 stays at 67.
    if (melodyBase_ < 61) melodyBase_ += 12;
  }

  std::vector<std::uint8_t> Build();

private:
  // Harmony at a step of an eight-bar passage.
  const Chord& ChordAt(const std::vector<BarHarmony>& prog, int step) const {
    // Steps past the last bar use the last bar's harmony, as the cadence and the ending can reach
    // there.
    const int bar = std::clamp(step / barSteps_, 0, static_cast<int>(prog.size()) - 1);
    return prog[static_cast<std::size_t>(bar)].At(step % barSteps_);
  }
  bool IsChordTone(int degree, const Chord& chord) const {
    // Converts through the chord's local scale, so an altered tone such as the flat seventh of
    // bVII counts as a chord tone.
    return chord.Has(DegreeToSemitones(degree, LocalScale(scale_, chord)));
  }
  // Searches outward up to three degrees, trying the preferred direction first at each distance;
  // zero counts as upward. Returns the degree itself when it is already a chord tone, and
  // unchanged when no chord tone lies within three degrees.
  int SnapToChord(int degree, const Chord& chord, int preferDirection) const {
    for (int d = 0; d <= 3; ++d) {
      const int first = preferDirection >= 0 ? degree + d : degree - d;
      const int second = preferDirection >= 0 ? degree - d : degree + d;
      if (IsChordTone(first, chord)) return first;
      if (IsChordTone(second, chord)) return second;
    }
    return degree;
  }
  // A note of a beat or longer on an eighth-note position is strong. Otherwise only beat starts
  // count: beats 1 and 3 of a 4/4 bar, only the downbeat in 3/4. For example, step 8 of a 16-step
  // bar is beat 2 and strong, while step 4 with length 2 is weak.
  bool IsStrong(int step, int length) const {
    if (length >= 4 && step % 2 == 0) return true;
    if (step % 4 != 0) return false;
    const int beat = (step % barSteps_) / 4;
    return style_.beatsPerBar == 3 ? beat == 0 : beat % 2 == 0;
  }

  std::vector<Tone> MakeRhythm(double density, int bars);
  std::vector<Tone> MakeMotif(const std::vector<BarHarmony>& prog, double density, int startDegree);
  std::vector<Tone> Fit(const std::vector<Tone>& motif, const std::vector<BarHarmony>& prog, int barOffset,
                        int shift) const;
  std::vector<Tone> Cadence(const std::vector<BarHarmony>& prog, int bar, int fromDegree);
  std::vector<Tone> Phrase(const std::vector<Tone>& motif, const std::vector<BarHarmony>& prog, bool ornament);
  static std::vector<Tone> Ornament(const std::vector<Tone>& tones);
  int ShiftBetween(const std::vector<BarHarmony>& prog, int fromBar, int toBar) const;

  void PlayMelody(const std::vector<Tone>& tones, const std::vector<BarHarmony>& prog, int startStep, int transpose,
                  std::vector<Note>& part, int octave, int velocity, int harmonyInterval, double gainDb);
  void PlayBass(const std::vector<BarHarmony>& prog, int startStep, int bars, int transpose, double gainDb);
  void PlayComp(Comp comp, const std::vector<BarHarmony>& prog, int startStep, int bars, int transpose,
                std::vector<Note>& part, int velocity, double gainDb);
  void PlayDrums(int startStep, int bars, bool alternate, bool crash, bool fill);
  void PlayEnding(int startStep, int transpose);

  std::vector<int> Voicing(const Chord& chord, int transpose);
  // The chord's root in the bass register, A1 to G#2, so octaves and fifths above it stay clear.
  int BassRoot(const Chord& chord, int transpose) const { return 33 + Mod12(style_.tonic + transpose + chord.root - 33); }
  std::uint32_t Tick(int step) const;
  // Adds a random offset of -3 to +3 and keeps the result within 1..127.
  int Human(int velocity) { return std::clamp(velocity + static_cast<int>(rng_.Next() % 7) - 3, 1, 127); }
  // A velocity softened by `gainDb` (never louder): the synthesiser attenuates by 40 log10(127 / velocity) dB.
  int Velocity(int nominal, double gainDb) {
    // A nominal 120 at -8 dB becomes 120 × 10^(-0.2) ≈ 76 before Human; positive gains are clamped
    // to 0, so they leave the velocity unchanged.
    return Human(static_cast<int>(std::lround(nominal * std::pow(10.0, std::min(0.0, gainDb) / 40.0))));
  }
  // The level of the section's tune and the gain that puts `program` `belowTune` dB under it.
  static double TuneLevel(int program) { return std::min(kTuneLevelDb, ProgramLoudness(program)); }
  // Program 48 (-18.1 dB) at a level of -25 dB needs a gain of -6.9 dB.
  static double Gain(int program, double level) { return level - ProgramLoudness(program); }
  // Gains of the parts of a section whose tune `tuneProgram` plays; `otherProgram`
  // doubles or harmonises it.
  struct Mix {
    double tune, other, comp, pad, bass;
  };
  // Relative to the tune: the other voice sits 3 dB under it, the chords 4, the pad 8 and the bass
  // 1. Passing -1 as `otherProgram` falls back to the -30 dB default.
  Mix MixFor(int tuneProgram, int otherProgram) const {
    const double level = TuneLevel(tuneProgram);
    return {Gain(tuneProgram, level), Gain(otherProgram, level - 3.0), Gain(style_.programs.comp, level - 4.0),
            Gain(style_.programs.pad, level - 8.0), Gain(style_.programs.bass, level - 1.0)};
  }

  const Style& style_;
  Rng rng_;
  std::array<int, 7> scale_;
  int barSteps_;
  std::vector<BarHarmony> progA_, progB_;
  // Overwritten in the constructor.
  int melodyBase_ = 72;
  // Running mean pitch of recent chord voicings, shared by every PlayComp call and by the ending,
  // so that inversions move smoothly from chord to chord and across sections.
  double voiceCentre_ = 63.0;
  Parts parts_;
};

std::uint32_t Composer::Tick(int step) const {
  const int beat = step / 4;
  int within = (step % 4) * kStepTicks;
  // In swing, offsets below 240 ticks are stretched by 320/240 and later ones squeezed at 160/240
  // from 320, so an offset of 240 lands at 320 and the beat length is unchanged.
  if (style_.swing) within = within < 240 ? within * 320 / 240 : 320 + (within - 240) * 160 / 240;
  return static_cast<std::uint32_t>(beat * kTicksPerQuarter + within);
}

// Rhythm of a motif, beat by beat from a small vocabulary of cells.
std::vector<Tone> Composer::MakeRhythm(double density, int bars) {
  struct Cell {
    std::array<int, 4> lengths;  // negative: a rest; 0 ends the cell
    int beats;
    double calm, busy;
    bool straightOnly;
  };
  static const Cell kCells[] = {
      {{4, 0, 0, 0}, 1, 3.0, 1.0, false},   {{2, 2, 0, 0}, 1, 2.0, 3.0, false},
      {{3, 1, 0, 0}, 1, 1.0, 2.0, true},    {{1, 1, 2, 0}, 1, 0.0, 1.5, true},
      {{2, 1, 1, 0}, 1, 0.0, 1.5, true},    {{-2, 2, 0, 0}, 1, 0.8, 1.0, false},
      {{8, 0, 0, 0}, 2, 2.0, 0.4, false},   {{6, 2, 0, 0}, 2, 1.5, 1.2, false},
      {{2, 4, 2, 0}, 2, 1.0, 1.5, false},   {{1, 1, 1, 1}, 1, 0.0, 0.5, true},
  };
  std::vector<Tone> tones;
  const int total = bars * barSteps_;
  int step = 0;
  while (step < total) {
    // Bar lengths are whole beats, so `total - step` is always a multiple of four.
    const int beatsLeft = (total - step) / 4;
    const bool lastBeat = beatsLeft == 1;
    double sum = 0.0;
    std::vector<double> weights;
    for (const Cell& c : kCells) {
      // Cell {2, 2} at density 0.5 weighs 2 + (3 - 2) × 0.5 = 2.5.
      double w = c.calm + (c.busy - c.calm) * density;
      if (c.beats > beatsLeft) w = 0.0;
      if (c.straightOnly && style_.swing) w = 0.0;
      // The four-sixteenths cell is dropped above 140 bpm.
      if (c.lengths[0] == 1 && c.lengths[3] == 1 && style_.bpm > 140) w = 0.0;
      if (c.beats == 2 && (step % barSteps_) / 4 == style_.beatsPerBar - 1) w = 0.0;  // no cell across the bar
      weights.push_back(w);
      sum += w;
    }
    // A roulette-wheel pick; if rounding leaves `pick` past every weight, the loop stops on the
    // last cell.
    double pick = rng_.Uniform() * sum;
    std::size_t chosen = 0;
    for (; chosen + 1 < weights.size(); ++chosen) {
      if (pick < weights[chosen]) break;
      pick -= weights[chosen];
    }
    // The final beat is always a plain quarter note. The pick above still draws from rng_, so the
    // random sequence stays the same either way.
    const Cell& cell = lastBeat ? kCells[0] : kCells[chosen];
    int at = step;
    for (int len : cell.lengths) {
      if (len == 0) break;
      if (len > 0) tones.push_back({at, len, 0});
      // Rests advance the position without adding a Tone; degrees are filled in later by
      // MakeMotif.
      at += std::abs(len);
    }
    step += cell.beats * 4;
  }
  // The motif breathes at its end: its last note is cut to leave a short rest.
  if (!tones.empty() && tones.back().length >= 4 && density > 0.35) tones.back().length -= 2;
  return tones;
}

// Pitches for a rhythm: a contour, mostly steps, chord tones on the strong beats.
std::vector<Tone> Composer::MakeMotif(const std::vector<BarHarmony>& prog, double density, int startDegree) {
  // The rhythm always spans two bars; pitches follow below.
  std::vector<Tone> tones = MakeRhythm(density, 2);
  // The second bar often echoes the first bar's opening rhythm.
  if (rng_.Uniform() < 0.5) {
    std::vector<Tone> echoed;
    for (const Tone& t : tones) {
      if (t.step < barSteps_) echoed.push_back(t);
    }
    // The echo covers the first eight steps in both metres: 16 / 2 = 8 in 4/4, and 12 / 2 + 2 = 8
    // in 3/4.
    const int half = barSteps_ / 2 + (style_.beatsPerBar == 3 ? 2 : 0);
    std::vector<Tone> firstHalf;
    for (const Tone& t : echoed) {
      if (t.step + t.length <= half) firstHalf.push_back(t);
    }
    int covered = 0;
    for (const Tone& t : firstHalf) covered = std::max(covered, t.step + t.length);
    // The echo is used only when the first-half notes reach exactly to `half`, so the copy joins
    // the rest of bar two without a gap or an overlap. firstHalf cannot be empty here, because
    // `covered` is positive.
    if (covered == half) {
      for (Tone t : firstHalf) echoed.push_back({t.step + barSteps_, t.length, 0});
      for (const Tone& t : tones) {
        if (t.step >= barSteps_ + half) echoed.push_back(t);
      }
      // The echo is accepted only when its last note lies in the second half of bar two and does
      // not run past the motif's end.
      if (echoed.back().step + echoed.back().length <= 2 * barSteps_ && echoed.back().step >= barSteps_ + half) {
        tones = echoed;
      }
    }
  }
  const int contour = static_cast<int>(rng_.Next() % 4);
  // The contour moves 3 to 5 degrees around the start degree.
  const int span = 3 + static_cast<int>(rng_.Next() % 3);
  // The first note is snapped upward onto the opening chord.
  int degree = SnapToChord(startDegree, ChordAt(prog, 0), 1);
  int lastMove = 0;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    Tone& t = tones[i];
    // x runs from 0 at the first note to 1 at the last.
    const double x = tones.size() > 1 ? static_cast<double>(i) / (tones.size() - 1) : 0.0;
    double shape = 0.0;
    switch (contour) {
      case 0: shape = std::sin(synth::kPi * x); break;     // arch
      case 1: shape = 0.6 - x; break;                      // falling
      case 2: shape = x - 0.2; break;                      // rising
      default: shape = -std::sin(synth::kPi * x); break;   // valley
    }
    const double target = startDegree + span * shape;
    if (i > 0) {
      // Base weights for moves of 0 to 4 degrees: single steps are the likeliest, and leaps of 3
      // or 4 are rare.
      static constexpr double kBase[] = {0.5, 3.0, 2.0, 0.8, 0.5};
      double sum = 0.0;
      std::array<double, 9> w{};
      for (int d = -4; d <= 4; ++d) {
        // Each degree of distance from the contour's target multiplies the weight by exp(-0.6),
        // about 0.55.
        double weight = kBase[std::abs(d)] * std::exp(-std::fabs(degree + d - target) * 0.6);
        if (std::abs(lastMove) > 2 && d * lastMove > 0) weight *= 0.2;  // after a leap, turn back
        // A repeated note is unlikely right after another repeat.
        if (d == 0 && lastMove == 0) weight *= 0.3;
        w[static_cast<std::size_t>(d + 4)] = weight;
        sum += weight;
      }
      double pick = rng_.Uniform() * sum;
      // A roulette pick over moves -4..4; if nothing is chosen earlier, the move is +4.
      int move = -4;
      for (; move < 4; ++move) {
        if (pick < w[static_cast<std::size_t>(move + 4)]) break;
        pick -= w[static_cast<std::size_t>(move + 4)];
      }
      degree += move;
      lastMove = move;
    }
    // Keeps the motif between the leading tone below the tonic and the eleventh degree above it.
    degree = std::clamp(degree, -1, 10);
    // Strong notes and the first note land on chord tones, preferring the direction the melody was
    // moving.
    if (IsStrong(t.step, t.length) || i == 0) degree = SnapToChord(degree, ChordAt(prog, t.step), lastMove);
    t.degree = degree;
  }
  return tones;
}

// A motif placed at a bar of a passage, shifted by `shift` scale steps, its
// strong notes bent onto the chords found there. A strong note that leaned on
// its first chord (an appoggiatura) keeps leaning.
std::vector<Tone> Composer::Fit(const std::vector<Tone>& motif, const std::vector<BarHarmony>& prog, int barOffset,
                                int shift) const {
  std::vector<Tone> out;
  // Seeds the snap direction, so the first note prefers whichever way its own shift moved it.
  int previous = motif.empty() ? 0 : motif.front().degree + shift;
  for (const Tone& t : motif) {
    Tone placed{t.step + barOffset * barSteps_, t.length, t.degree + shift};
    const Chord& chord = ChordAt(prog, placed.step);
    // Leaning is judged against the motif's own harmony at its original step, not at the new bar.
    const bool leaning = !IsChordTone(t.degree, ChordAt(prog, t.step));
    if (IsStrong(placed.step, placed.length) && !leaning) {
      placed.degree = SnapToChord(placed.degree, chord, placed.degree - previous);
    }
    // Fitted phrases may range from -4 to 12 degrees, wider than the motif's -1..10.
    placed.degree = std::clamp(placed.degree, -4, 12);
    previous = placed.degree;
    out.push_back(placed);
  }
  return out;
}

// Scale steps that move a motif from one bar's chord root to another's (a sequence), kept small.
int Composer::ShiftBetween(const std::vector<BarHarmony>& prog, int fromBar, int toBar) const {
  auto degreeOf = [&](int root) {
    int best = 0;
    for (int d = 0; d < 7; ++d) {
      if (std::abs(scale_[d] - root) < std::abs(scale_[best] - root)) best = d;
    }
    return best;
  };
  int shift = degreeOf(prog[static_cast<std::size_t>(toBar)].first.root) -
              degreeOf(prog[static_cast<std::size_t>(fromBar)].first.root);
  // The shift wraps into -3..3 so the sequence moves by the smaller interval.
  if (shift > 3) shift -= 7;
  if (shift < -3) shift += 7;
  return shift;
}

// The closing bar of a phrase: stepwise into the nearest chord tone of its chord.
std::vector<Tone> Composer::Cadence(const std::vector<BarHarmony>& prog, int bar, int fromDegree) {
  const Chord& chord = ChordAt(prog, bar * barSteps_);
  // Starts from the nearest chord tone at or below `fromDegree`.
  int target = SnapToChord(fromDegree, chord, -1);
  // Prefer the chord's root when it is close: it sounds finished.
  for (int d : {0, -1, 1, -2, 2, -3, 3}) {
    if (Mod12(DegreeToSemitones(target + d, LocalScale(scale_, chord)) - chord.root) == 0) {
      target += d;
      break;
    }
  }
  target = std::clamp(target, -2, 9);
  // The approach comes from above when the melody arrives from above: target + 2, target + 1,
  // target.
  const int from = fromDegree >= target ? 1 : -1;
  const int base = bar * barSteps_;
  // Each ending leaves the last two sixteenths of the bar silent: 4 + 6 = 10 of 12 steps in 3/4,
  // and 4 + 4 + 6 or 2 + 2 + 10 = 14 of 16 steps in 4/4.
  if (style_.beatsPerBar == 3) return {{base, 4, target + from}, {base + 4, 6, target}};
  if (rng_.Uniform() < 0.5) return {{base, 4, target + 2 * from}, {base + 4, 4, target + from}, {base + 8, 6, target}};
  return {{base, 2, target + 2 * from}, {base + 2, 2, target + from}, {base + 4, 10, target}};
}

// Splits each quarter note that starts on a beat into two eighths, the second a scale step toward
// the next note, or a step up when the next note repeats the pitch. The last note is never split.
std::vector<Tone> Composer::Ornament(const std::vector<Tone>& tones) {
  std::vector<Tone> out;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const Tone& t = tones[i];
    const bool last = i + 1 == tones.size();
    if (!last && t.length == 4 && t.step % 4 == 0) {
      const int next = tones[i + 1].degree;
      const int neighbour = next > t.degree ? t.degree + 1 : next < t.degree ? t.degree - 1 : t.degree + 1;
      out.push_back({t.step, 2, t.degree});
      out.push_back({t.step + 2, 2, neighbour});
    } else {
      out.push_back(t);
    }
  }
  return out;
}

// Eight bars from a two-bar motif: statement, answer in sequence, statement, cadence.
std::vector<Tone> Composer::Phrase(const std::vector<Tone>& motif, const std::vector<BarHarmony>& prog, bool ornament) {
  std::vector<Tone> out;
  auto append = [&](const std::vector<Tone>& part) { out.insert(out.end(), part.begin(), part.end()); };
  append(Fit(motif, prog, 0, 0));
  std::vector<Tone> answer = Fit(motif, prog, 2, ShiftBetween(prog, 0, 2));
  // The answer ends differently: its last beats step to a chord tone and hold.
  const int tailFrom = 3 * barSteps_ + (style_.beatsPerBar == 3 ? 4 : 8);
  while (!answer.empty() && answer.back().step >= tailFrom) answer.pop_back();
  if (!answer.empty()) {
    const int end = answer.back().step + answer.back().length;
    // A held note is added only when the kept notes end by the tail start, so nothing overlaps it.
    if (end <= tailFrom) {
      const int previous = answer.back().degree;
      const int direction = rng_.Uniform() < 0.5 ? 1 : -1;
      int degree = SnapToChord(previous + direction, ChordAt(prog, tailFrom), direction);
      // Avoids repeating the previous pitch by trying a step further out.
      if (degree == previous) degree = SnapToChord(previous + 2 * direction, ChordAt(prog, tailFrom), direction);
      // Six steps: in 4/4 this ends at 62 of the passage's first 64 steps, and in 3/4 at 46 of 48.
      answer.push_back({tailFrom, 6, degree});
    }
  }
  append(answer);
  // Ornamenting happens before fitting, so the neighbour notes are also bent to the new chords.
  append(Fit(ornament ? Ornament(motif) : motif, prog, 4, 0));
  std::vector<Tone> firstBar;
  for (const Tone& t : motif) {
    if (t.step + t.length <= barSteps_) firstBar.push_back(t);
  }
  const std::vector<Tone> lead = Fit(firstBar, prog, 6, ShiftBetween(prog, 0, 6));
  append(lead);
  // With no lead-in notes, the cadence starts from degree 0.
  append(Cadence(prog, 7, lead.empty() ? 0 : lead.back().degree));
  return out;
}

// `octave` and `transpose` offset the keys from melodyBase_, and `harmonyInterval` moves every
// note by that many scale degrees, for example -2 for a third below.
void Composer::PlayMelody(const std::vector<Tone>& tones, const std::vector<BarHarmony>& prog, int startStep,
                          int transpose, std::vector<Note>& part, int octave, int velocity, int harmonyInterval,
                          double gainDb) {
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const Tone& t = tones[i];
    const Chord& chord = ChordAt(prog, t.step);
    int degree = t.degree;
    if (harmonyInterval != 0) {
      degree += harmonyInterval;
      // On a strong note, a harmony that clashes drops one more degree when that degree is a chord
      // tone.
      if (IsStrong(t.step, t.length) && !IsChordTone(degree, chord) && IsChordTone(degree - 1, chord)) --degree;
    }
    const int key = melodyBase_ + octave * 12 + transpose + DegreeToSemitones(degree, LocalScale(scale_, chord));
    // Strong notes sit 8 above the weak ones: a nominal 127 gives 127 and 119 before the gain.
    const int accent = IsStrong(t.step, t.length) ? 8 : 0;
    part.push_back({startStep + t.step, t.length, key, Velocity(velocity - 8 + accent, gainDb)});
  }
}

// Tries every inversion, stacking tones upward from at least key 53, and keeps the one whose mean
// is nearest voiceCentre_, with 20 added to the distance when the top note passes 77. C major {0,
// 4, 7} at tonic 0 gives 60-64-67 (mean 63.7), 64-67-72 (67.7) or 55-60-64 (59.7); with the centre
// at 63, root position wins.
std::vector<int> Composer::Voicing(const Chord& chord, int transpose) {
  std::vector<int> best;
  double bestDistance = 1e9;
  for (std::size_t rotation = 0; rotation < chord.tones.size(); ++rotation) {
    std::vector<int> keys;
    int previous = 0;
    for (std::size_t i = 0; i < chord.tones.size(); ++i) {
      const int pc = Mod12(style_.tonic + transpose + chord.tones[(rotation + i) % chord.tones.size()]);
      int key = 48 + pc;
      while (key <= previous || key < 53) key += 12;
      keys.push_back(key);
      previous = key;
    }
    double centre = 0.0;
    for (int k : keys) centre += k;
    centre /= static_cast<double>(keys.size());
    const double distance = std::fabs(centre - voiceCentre_) + (keys.back() > 77 ? 20.0 : 0.0);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = keys;
    }
  }
  double centre = 0.0;
  for (int k : best) centre += k;
  // Continuing the example: 0.7 × 63.67 + 0.3 × 63 ≈ 63.47.
  voiceCentre_ = 0.7 * (centre / best.size()) + 0.3 * 63.0;  // drift back towards the middle
  return best;
}

// Works bar by bar, cycling through `prog` with bar % size. Every chord hit calls Voicing, which
// moves voiceCentre_, so the order of calls affects later voicings.
void Composer::PlayComp(Comp comp, const std::vector<BarHarmony>& prog, int startStep, int bars, int transpose,
                        std::vector<Note>& part, int velocity, double gainDb) {
  for (int bar = 0; bar < bars; ++bar) {
    const BarHarmony& h = prog[static_cast<std::size_t>(bar % static_cast<int>(prog.size()))];
    const int barStart = startStep + bar * barSteps_;
    auto chordNotes = [&](int stepInBar, int length, int vel) {
      for (int key : Voicing(h.At(stepInBar), transpose)) {
        part.push_back({barStart + stepInBar, length, key, Velocity(vel, gainDb)});
      }
    };
    switch (comp) {
      case Comp::Pad:
        if (h.split < barSteps_) {
          chordNotes(0, h.split, velocity);
          chordNotes(h.split, barSteps_ - h.split, velocity);
        } else {
          chordNotes(0, barSteps_, velocity);
        }
        break;
      case Comp::Offbeats:
        // One-sixteenth stabs on the off-eighths: steps 2, 6, 10 and 14 of a 16-step bar.
        for (int s = 2; s < barSteps_; s += 4) chordNotes(s, 1, velocity);
        break;
      case Comp::Quarters:
        // Every beat; beats 2 and 4 (steps 4 and 12) are 6 softer.
        for (int s = 0; s < barSteps_; s += 4) chordNotes(s, 2, velocity - (s % 8 ? 6 : 0));
        break;
      case Comp::Waltz:
        // Beats 2 and 3 only, starting at step 4.
        for (int s = 4; s < barSteps_; s += 4) chordNotes(s, 3, velocity);
        break;
      case Comp::Pop: {
        static constexpr std::array<std::array<int, 2>, 5> kHits = {{{0, 3}, {3, 3}, {6, 4}, {10, 2}, {12, 4}}};
        for (const auto& hit : kHits) {
          // Hits are given as {step, length}. In a 12-step bar the hit at 12 is dropped and
          // lengths are clipped to the bar. Hits off the beat are 4 softer.
          if (hit[0] < barSteps_) chordNotes(hit[0], std::min(hit[1], barSteps_ - hit[0]), velocity - (hit[0] % 4 ? 4 : 0));
        }
        break;
      }
      case Comp::Arp8:
      case Comp::Arp16: {
        const int every = comp == Comp::Arp8 ? 2 : 1;
        // Walks up and down the voiced keys, by index.
        static constexpr std::array<int, 8> kOrder = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int s = 0, i = 0; s < barSteps_; s += every, ++i) {
          std::vector<int> keys = Voicing(h.At(s), transpose);
          // Adds the octaves of the two lowest voices, so a triad offers five keys; indices past
          // the end wrap through % keys.size().
          keys.push_back(keys.front() + 12);
          keys.push_back(keys[1] + 12);
          const int key = keys[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(i % 8)]) % keys.size()];
          // One note at a time: it may stand 2 dB nearer the tune than a chord.
          part.push_back({barStart + s, every, key, Velocity(velocity - (s % 4 ? 6 : 0), gainDb + 2.0)});
        }
        break;
      }
    }
  }
}

// Plays a fixed one-bar pattern from style_.bass. R is the root, F the chord's fifth tone, O the
// octave, T the third, and A an approach note to the next bar's root.
void Composer::PlayBass(const std::vector<BarHarmony>& prog, int startStep, int bars, int transpose, double gainDb) {
  enum Pitch { R, F, O, T, A };
  struct Hit {
    int step, length;
    Pitch pitch;
  };
  std::vector<Hit> pattern;
  switch (style_.bass) {
    case BassLine::RootFifth: pattern = {{0, 4, R}, {8, 4, F}}; break;
    case BassLine::Octaves:
      for (int s = 0; s < 16; s += 2) pattern.push_back({s, 2, s % 4 ? O : R});
      break;
    case BassLine::Walking: pattern = {{0, 4, R}, {4, 4, T}, {8, 4, F}, {12, 4, A}}; break;
    case BassLine::Eighths:
      for (int s = 0; s < 14; s += 2) pattern.push_back({s, 2, R});
      pattern.push_back({14, 2, A});
      break;
    case BassLine::Syncopated: pattern = {{0, 3, R}, {3, 1, R}, {6, 2, R}, {8, 3, F}, {12, 2, O}, {14, 2, F}}; break;
    case BassLine::Bossa: pattern = {{0, 6, R}, {6, 2, F}, {8, 6, F}, {14, 2, R}}; break;
    case BassLine::Calypso: pattern = {{0, 3, R}, {3, 3, F}, {6, 2, O}, {8, 3, R}, {11, 3, F}, {14, 2, A}}; break;
    case BassLine::Reggae: pattern = {{0, 4, R}, {6, 2, T}, {8, 4, F}, {14, 2, A}}; break;
    case BassLine::Gallop:
      pattern = {{0, 2, R}, {2, 1, R}, {3, 1, R}, {4, 2, F}, {6, 1, F}, {7, 1, F},
                 {8, 2, R}, {10, 1, R}, {11, 1, R}, {12, 2, F}, {14, 1, O}, {15, 1, A}};
      break;
    case BassLine::Waltz: pattern = {{0, 4, R}}; break;
  }
  for (int bar = 0; bar < bars; ++bar) {
    const BarHarmony& h = prog[static_cast<std::size_t>(bar % static_cast<int>(prog.size()))];
    const BarHarmony& next = prog[static_cast<std::size_t>((bar + 1) % static_cast<int>(prog.size()))];
    for (const Hit& hit : pattern) {
      // Patterns are written for 16 steps, so in a 12-step bar any hit from step 12 on is skipped.
      if (hit.step >= barSteps_) continue;
      const Chord& chord = h.At(hit.step);
      const int root = BassRoot(chord, transpose);
      int key = root;
      switch (hit.pitch) {
        // In the waltz line, odd bars drop to the fifth below the root.
        case R: key = (style_.bass == BassLine::Waltz && bar % 2) ? root + Mod12(chord.tones[2] - chord.root) - 12 : root; break;
        // Taking tones[2] follows the chord's actual fifth, so a diminished chord gets its flat
        // fifth.
        case F: key = root + Mod12(chord.tones[2] - chord.root); break;
        case O: key = root + 12; break;
        case T: key = root + Mod12(chord.tones[1] - chord.root); break;
        case A: {
          // Steps into the next root: a semitone below it when it lies higher, a whole tone above
          // when it lies lower, and the fifth above when the root repeats. For example, root 33
          // with target 38 gives 37.
          const int target = BassRoot(next.first, transpose);
          key = target + (target > root ? -1 : 2);  // lean into the next root
          if (target == root) key = root + 7;
          break;
        }
      }
      while (key < 28) key += 12;
      while (key > 58) key -= 12;
      // Hits on steps 0 and 8 are accented.
      const int accent = hit.step % 8 == 0 ? 6 : 0;
      parts_.bass.push_back({startStep + bar * barSteps_ + hit.step, hit.length, key, Velocity(120 + accent, gainDb)});
    }
  }
}

// Each line is a drum key with one character per sixteenth; the 4/4 patterns have 16 characters
// and the waltz 12. Drum velocities go through Human but not Velocity, so they get no mix gain.
void Composer::PlayDrums(int startStep, int bars, bool alternate, bool crash, bool fill) {
  struct Line {
    int key;
    std::string_view pattern;  // X accent, x normal, o soft, one character per sixteenth
  };
  std::vector<Line> lines;
  // Alternate sections swap the closed hat for the ride.
  const int hat = alternate ? kRide : kClosedHat;
  switch (style_.groove) {
    case Groove::Pop:
      lines = {{kKick, "X.....x.X......."}, {kSnare, "....X.......X..."}, {hat, "X.x.X.x.X.x.X.x."}};
      if (alternate) lines.push_back({kTambourine, "....x.......x..."});
      break;
    case Groove::Rock:
      lines = {{kKick, "X.......X.x....."}, {kSnare, "....X.......X..."}, {hat, "XxXxXxXxXxXxXxXx"}};
      break;
    case Groove::Disco:
      lines = {{kKick, "X...X...X...X..."}, {kSnare, "....X.......X..."}, {kClap, "....x.......x..."},
               {kClosedHat, "x...x...x...x..."}, {kOpenHat, "..x...x...x...x."}};
      if (alternate) lines.push_back({kTambourine, "xxxxxxxxxxxxxxxx"});
      break;
    case Groove::Shuffle:
      lines = {{kKick, "X.......X.....x."}, {kSnare, "....X.......X..."}, {kRide, "X...x.x.X...x.x."},
               {kPedalHat, "....x.......x..."}};
      break;
    case Groove::Bossa:
      lines = {{kKick, "X.....x.X.....x."}, {kSideStick, "x..x..x...x.x..."}, {kShaker, "xoxoxoxoxoxoxoxo"},
               {kHighConga, "....x..x........"}, {kOpenConga, "..........x.x..."}};
      break;
    case Groove::March:
      lines = {{kKick, "X.......X......."}, {kSnare, "X.xxX...X.xxX.x."}, {kCrash, alternate ? "X.......X......." : "................"}};
      break;
    case Groove::Calypso:
      lines = {{kKick, "X...X...X...X..."}, {kSnare, "......x.....X..."}, {kCowbell, "X..x..x.X..x..x."},
               {kClosedHat, "..x...x...x...x."}};
      break;
    case Groove::Polka:
      lines = {{kKick, "X.......X......."}, {kSnare, "....X.......X..."}, {hat, "..x...x...x...x."},
               {kTambourine, "....x.......x..."}};
      break;
    case Groove::Funk:
      lines = {{kKick, "X.........X..x.."}, {kSnare, "....X..o.o..X..o"}, {hat, "xoxoxoxoxoxoxoxo"}};
      break;
    case Groove::Waltz:
      lines = {{kKick, "X..........."}, {kSnare, "....x...x..."}, {hat, "x...x...x..."}};
      break;
    case Groove::Reggae:
      lines = {{kKick, "........X......."}, {kSideStick, "........X......."}, {hat, "x.x.x.x.x.x.x.x."},
               {kOpenHat, "..............x."}};
      break;
    case Groove::Gallop:
      lines = {{kKick, "X...X...X...X..."}, {kSnare, "....X.......X..."}, {hat, "x.xxx.xxx.xxx.xx"},
               {kWoodBlock, alternate ? "x.x.x.x.x.x.x.x." : "................"}};
      break;
  }
  for (int bar = 0; bar < bars; ++bar) {
    const int barStart = startStep + bar * barSteps_;
    // The last bar of a passage stops the groove from step 8 and plays a fill there.
    const bool fillBar = fill && bar == bars - 1;
    const int fillFrom = style_.beatsPerBar == 3 ? 8 : 8;
    for (const Line& line : lines) {
      for (int s = 0; s < barSteps_ && s < static_cast<int>(line.pattern.size()); ++s) {
        const char c = line.pattern[static_cast<std::size_t>(s)];
        if (c == '.') continue;
        if (fillBar && s >= fillFrom) continue;
        // X is 127, x is 114 and o is 100, before humanising.
        const int velocity = c == 'X' ? 127 : c == 'x' ? 114 : 100;
        parts_.drums.push_back({barStart + s, 1, line.key, Human(velocity)});
      }
    }
    if (crash && bar == 0) parts_.drums.push_back({barStart, 4, kCrash, 124});
    if (fillBar) {
      static constexpr std::array<int, 8> kFill = {kSnare, kSnare, kTomHighest, kTomHighest, kTomHigh, kTomMid,
                                                   kTomLow, kTomLow};
      // A 16-step bar gives 8 fill notes, one per kFill entry. A 12-step bar gives 4, at indices i
      // × 8 / 4: snare, highest tom, high tom and low tom. The velocity rises by 3 each step.
      const int count = barSteps_ - fillFrom;
      for (int i = 0; i < count; ++i) {
        const int key = kFill[static_cast<std::size_t>(i * 8 / count)];
        parts_.drums.push_back({barStart + fillFrom + i, 1, key, Human(104 + i * 3)});
      }
      parts_.drums.push_back({barStart + fillFrom, 1, kKick, 118});
    }
  }
}

// Two bars: a run up to the tonic, then one last chord held on a crash.
void Composer::PlayEnding(int startStep, int transpose) {
  const bool waltz = style_.beatsPerBar == 3;
  // Bar 0 is IV-V7 (V7 in 3/4) and bar 1 is the tonic, which the code below holds.
  const std::vector<BarHarmony> prog = ParseProgression(waltz ? "V7 I" : "IV-V7 I", barSteps_);
  // Degree 7 is the tonic an octave up; the final note runs 8 steps into the tonic bar.
  std::vector<Tone> run = waltz ? std::vector<Tone>{{0, 4, 4}, {4, 4, 5}, {8, 4, 6}, {12, 8, 7}}
                                : std::vector<Tone>{{0, 4, 2}, {4, 4, 3}, {8, 2, 4}, {10, 2, 5}, {12, 4, 6}, {16, 8, 7}};
  const Mix mix = MixFor(style_.programs.lead, style_.programs.lead2);
  PlayMelody(run, prog, startStep, transpose, parts_.lead, 0, 127, 0, mix.tune);
  if (style_.programs.lead2 >= 0) PlayMelody(run, prog, startStep, transpose, parts_.lead2, 0, 118, -2, mix.other);
  // A pad style would only hold chords under the run, so it plays quarters instead.
  PlayComp(style_.comp == Comp::Pad ? Comp::Quarters : style_.comp, prog, startStep, 1, transpose, parts_.comp, 116,
           mix.comp);
  if (style_.programs.pad >= 0) PlayComp(Comp::Pad, prog, startStep, 1, transpose, parts_.pad, 108, mix.pad);
  PlayBass(prog, startStep, 1, transpose, mix.bass);
  PlayDrums(startStep, 1, false, false, true);
  // The start of the held tonic bar; the calls above play only bar 0.
  const int last = startStep + barSteps_;
  for (int key : Voicing(prog[1].first, transpose)) parts_.comp.push_back({last, 8, key, Velocity(124, mix.comp)});
  if (style_.programs.pad >= 0) {
    for (int key : Voicing(prog[1].first, transpose)) parts_.pad.push_back({last, 8, key, Velocity(116, mix.pad)});
  }
  parts_.bass.push_back({last, 8, BassRoot(prog[1].first, transpose), Velocity(127, mix.bass)});
  parts_.drums.push_back({last, 4, kCrash, 127});
  parts_.drums.push_back({last, 1, kKick, 127});
  parts_.drums.push_back({last, 1, kSnare, 120});
}

std::vector<std::uint8_t> Composer::Build() {
  // The themes.
  const double densityB = style_.density > 0.5 ? style_.density - 0.35 : style_.density + 0.35;
  std::vector<Tone> motifA, motifB;
  for (const MotifNote& n : style_.motifA) motifA.push_back({n.step, n.length, n.degree});
  for (const MotifNote& n : style_.motifB) motifB.push_back({n.step, n.length, n.degree});
  // A style's own motif is used as given; otherwise one is generated. A starts on degree 2..4, and
  // B on degree 5..7.
  if (motifA.empty()) motifA = MakeMotif(progA_, style_.density, 2 + static_cast<int>(rng_.Next() % 3));
  if (motifB.empty()) motifB = MakeMotif(progB_, densityB, 5 + static_cast<int>(rng_.Next() % 3));
  // Phrases use rng_, so they are composed before any part is played, in this order.
  const std::vector<Tone> phraseA = Phrase(motifA, progA_, false);
  const std::vector<Tone> phraseA2 = Phrase(motifA, progA_, true);
  const std::vector<Tone> phraseB = Phrase(motifB, progB_, false);

  // The form: intro, A A B A, then B A pairs until the piece is long enough.
  const double barSeconds = style_.beatsPerBar * 60.0 / style_.bpm;
  // At 120 bpm in 4/4 a bar lasts 2 s: wanted = ceil((42.5 - 4) / 8) = 5, most = floor((70 - 4) /
  // 8) = 8, so there are 5 sections.
  const int wanted = static_cast<int>(std::ceil((85.0 / barSeconds - 4.0) / 8.0));
  const int most = static_cast<int>(std::floor((140.0 / barSeconds - 4.0) / 8.0));
  const int sections = std::clamp(wanted, 4, std::max(4, most));
  std::string form = "AAB";
  while (static_cast<int>(form.size()) + 1 < sections) form += form.back() == 'B' ? 'A' : 'B';
  form += 'A';

  const int introBars = 2;
  // The intro replays the last two bars of progression A, so progA_ must hold at least six bars.
  const std::vector<BarHarmony> intro(progA_.begin() + 6, progA_.end());
  const Mix introMix = MixFor(style_.programs.lead, style_.programs.lead2);
  // The intro has accompaniment only, with no melody.
  PlayComp(style_.comp, intro, 0, introBars, 0, parts_.comp, 116, introMix.comp);
  PlayBass(intro, 0, introBars, 0, introMix.bass);
  PlayDrums(0, introBars, false, false, true);

  int step = introBars * barSteps_;
  int aCount = 0, bCount = 0;
  int transpose = 0;
  for (std::size_t i = 0; i < form.size(); ++i) {
    const bool lastSection = i + 1 == form.size();
    // The modulation applies only to the final section of a form of five or more sections, and
    // stays in force for the ending.
    if (lastSection && style_.modulation != 0 && form.size() >= 5) transpose = style_.modulation;
    const bool hasLead2 = style_.programs.lead2 >= 0;
    const bool hasPad = style_.programs.pad >= 0;
    if (form[i] == 'A') {
      // Alternate A sections use the ornamented phrase.
      const std::vector<Tone>& melody = aCount % 2 ? phraseA2 : phraseA;
      const Mix mix = MixFor(style_.programs.lead, style_.programs.lead2);
      PlayMelody(melody, progA_, step, transpose, parts_.lead, 0, 127, 0, mix.tune);
      if (hasLead2 && aCount >= 1) {
        // Later choruses: the second voice doubles an octave up, then sings a third below.
        if (aCount % 2) PlayMelody(melody, progA_, step, transpose, parts_.lead2, 1, 116, 0, mix.other);
        else PlayMelody(melody, progA_, step, transpose, parts_.lead2, 0, 118, -2, mix.other);
      }
      PlayComp(style_.comp, progA_, step, 8, transpose, parts_.comp, 116, mix.comp);
      if (hasPad) PlayComp(Comp::Pad, progA_, step, 8, transpose, parts_.pad, 108, mix.pad);
      PlayBass(progA_, step, 8, transpose, mix.bass);
      PlayDrums(step, 8, false, true, true);
      ++aCount;
    } else {
      // The middle section: the second voice takes the tune, the first harmonises below it.
      const std::vector<Tone> melody = bCount % 2 ? Ornament(phraseB) : phraseB;
      // With a second voice, the mix is built around it as the tune instrument, and the first
      // voice drops to the harmony level.
      const Mix mix = hasLead2 ? MixFor(style_.programs.lead2, style_.programs.lead) : MixFor(style_.programs.lead, -1);
      if (hasLead2) {
        PlayMelody(melody, progB_, step, transpose, parts_.lead2, 0, 127, 0, mix.tune);
        PlayMelody(melody, progB_, step, transpose, parts_.lead, 0, 118, -2, mix.other);
      } else {
        PlayMelody(melody, progB_, step, transpose, parts_.lead, 0, 127, 0, mix.tune);
      }
      PlayComp(style_.comp, progB_, step, 8, transpose, parts_.comp, 116, mix.comp);
      if (hasPad) PlayComp(Comp::Pad, progB_, step, 8, transpose, parts_.pad, 108, mix.pad);
      PlayBass(progB_, step, 8, transpose, mix.bass);
      // B sections use the alternate groove.
      PlayDrums(step, 8, true, true, true);
      ++bCount;
    }
    step += 8 * barSteps_;
  }
  PlayEnding(step, transpose);
  // The ending's two bars.
  const int endStep = step + 2 * barSteps_;

  // Into MIDI.
  std::vector<MidiTrack> tracks;
  MidiTrack conductor(style_.title);
  conductor.Tempo(0, style_.bpm);
  conductor.TimeSignature(0, style_.beatsPerBar);
  // Indexed by the pitch class of the parent major key and passed to KeySignature.
  static constexpr std::array<int, 12> kSharps = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
  // A Mixolydian tonic shares the signature of the major key a fourth above it (G gives 12, so C);
  // a Dorian tonic shares that of the major key a tone below it (D gives 12, so C).
  const int parentMajor = style_.mode == Mode::Mixolydian ? style_.tonic + 5
                          : style_.mode == Mode::Dorian   ? style_.tonic + 10
                                                          : style_.tonic;
  conductor.KeySignature(0, kSharps[static_cast<std::size_t>(Mod12(parentMajor))], false);
  tracks.push_back(conductor);

  struct PartInfo {
    std::string_view name;
    const std::vector<Note>* notes;
    int channel;
    int program;
    int pan;
    int reverb;
    bool legato;
  };
  const PartInfo infos[] = {
      {"Melody", &parts_.lead, kLeadChannel, style_.programs.lead, 64, 40, true},
      {"Second voice", &parts_.lead2, kLead2Channel, style_.programs.lead2, 80, 45, true},
      {"Chords", &parts_.comp, kCompChannel, style_.programs.comp, 44, 40, false},
      {"Pad", &parts_.pad, kPadChannel, style_.programs.pad, 90, 60, true},
      {"Bass", &parts_.bass, kBassChannel, style_.programs.bass, 64, 10, true},
      {"Drums", &parts_.drums, kDrumChannel, 0, 64, 30, false},
  };
  for (const PartInfo& info : infos) {
    // A part is skipped when it has no notes or has a negative program; the drums always use
    // program 0.
    if (info.notes->empty() || info.program < 0) continue;
    MidiTrack track(info.name);
    track.Program(0, info.channel, info.program);
    track.Control(0, info.channel, 7, 127);   // full channel volume: the synthesiser renders quietly
    track.Control(0, info.channel, 11, 127);  // full expression
    // Standard controller numbers: 10 is pan, 91 reverb send, and 93 chorus send.
    track.Control(0, info.channel, 10, info.pan);
    track.Control(0, info.channel, 91, info.reverb);
    track.Control(0, info.channel, 93, 0);
    for (const Note& n : *info.notes) {
      // Both ends go through Tick, so swing moves note-offs as well as note-ons.
      const std::uint32_t on = Tick(n.step);
      const std::uint32_t off = Tick(n.step + n.length);
      std::uint32_t length = off - on;
      // Drums sound for at most one sixteenth. Legato parts lose 20 ticks when longer than 40, and
      // the others play three quarters of their length.
      if (info.channel == kDrumChannel) length = std::min<std::uint32_t>(length, kStepTicks);
      else if (info.legato) length = length > 40 ? length - 20 : length;
      else length = length * 3 / 4;
      track.Note(on, length, info.channel, n.key, n.velocity);
    }
    tracks.push_back(track);
  }
  // The file's end is set at the tick of the last bar's end.
  return EncodeMidiFile(kTicksPerQuarter, tracks, Tick(endStep));
}

}  // namespace

// A temporary Composer builds the whole piece in one call; it holds a reference to `style` only
// for that call.
std::vector<std::uint8_t> Compose(const Style& style) { return Composer(style).Build(); }

}  // namespace tavro::media::music
