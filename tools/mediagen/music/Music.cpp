/*
 * Lists the twenty tunes as Style values and turns one into MIDI through Compose. MakeTune checks
 * the number, builds the table once on first use and takes the entry at that position, so the
 * order of entries is the tune numbering, and the seeds 100 to 119 follow it. Each entry fills
 * Style's fields in declaration order: title, bpm, tonic, mode, beats per bar, swing, groove, bass
 * line, comping, the five programs, the two progressions, density, modulation, seed and the two
 * motifs.
 */
#include "tools/mediagen/music/Music.h"

#include "tools/mediagen/music/Composer.h"

namespace tavro::media {

namespace {

using namespace music;

// General MIDI programs used below.
enum Gm {
  // Values are zero-based General MIDI programs, so kPiano = 0 is program 1 in the usual list.
  // They are not sorted by number (kTrombone = 57 follows kClarinet = 71), so find a value by its
  // name, not its position.
  kPiano = 0, kBrightPiano = 1, kHonkyTonk = 3, kElectricPiano = 4, kClavinet = 7, kCelesta = 8, kVibraphone = 11,
  kMarimba = 12, kXylophone = 13, kDrawbarOrgan = 16, kRockOrgan = 18, kAccordion = 21, kNylonGuitar = 24,
  kSteelGuitar = 25, kCleanGuitar = 27, kMutedGuitar = 28, kOverdriven = 29, kAcousticBass = 32, kFingerBass = 33,
  kPickBass = 34, kFretless = 35, kSlapBass = 36, kSynthBass = 38, kSynthBass2 = 39, kViolin = 40, kHarp = 46,
  kSlowStrings = 49, kSynthStrings = 50, kTrumpet = 56, kTuba = 58, kBrassSection = 61, kSynthBrass = 62, kAltoSax = 65,
  kClarinet = 71, kTrombone = 57, kHarmonica = 22, kPiccolo = 72, kFlute = 73, kRecorder = 74, kPanFlute = 75, kWhistle = 78, kOcarina = 79, kSquareLead = 80, kSawLead = 81,
  kCalliope = 82, kChiff = 83, kWarmPad = 89, kBanjo = 105, kFiddle = 110, kSteelDrums = 114,
};

// Each tune has its own key, tempo, groove and band. The first two are heard
// first in every game, so their hooks are written out rather than composed.
std::vector<Style> Tunes() {
  // In the first entry, tonic 0 with Mode::Major sets C major at 128 bpm, and modulation 2 raises
  // the last chorus a whole tone, to D. Its motif note {4, 4, 7} starts on the fifth sixteenth,
  // lasts a quarter note and sits an octave above the tonic. Its last note {24, 6, 1} ends at
  // sixteenth 30, inside two 4/4 bars of 32 sixteenths. Each progression has eight bar tokens, and
  // "IV-V" shares one bar between two chords. Only "Waltz of the Wells" has 3 beats per bar, and
  // only "Swing Tiles" swings.
  return {
      {"Sunny Start", 128, 0, Mode::Major, 4, false, Groove::Pop, BassLine::Syncopated, Comp::Pop,
       {kSquareLead, kVibraphone, kElectricPiano, kSlowStrings, kSynthBass},
       "I V vi IV I V IV-V I", "IV V iii vi ii V IV V7", 0.55, 2, 100,
       {{0, 2, 2}, {2, 2, 4}, {4, 4, 7}, {8, 2, 6}, {10, 2, 5}, {12, 4, 4},
        {16, 2, 6}, {18, 2, 5}, {20, 2, 4}, {22, 2, 3}, {24, 6, 1}},
       {{0, 6, 5}, {6, 2, 4}, {8, 4, 3}, {12, 4, 5}, {16, 6, 6}, {22, 2, 5}, {24, 6, 4}}},
      {"Letter Drop", 144, 5, Mode::Major, 4, false, Groove::Disco, BassLine::Octaves, Comp::Offbeats,
       {kCalliope, kVibraphone, kBrightPiano, kWarmPad, kSynthBass2},
       "I IV vi V I IV V I", "vi IV I V vi IV ii V", 0.6, 1, 101,
       {{0, 3, 4}, {3, 3, 2}, {6, 2, 4}, {8, 4, 7}, {12, 2, 6}, {14, 2, 5},
        {16, 3, 3}, {19, 3, 5}, {22, 2, 3}, {24, 6, 0}},
       {{0, 2, 9}, {2, 2, 8}, {4, 4, 7}, {8, 6, 5}, {14, 2, 4}, {16, 4, 5}, {20, 2, 3}, {22, 2, 5}, {24, 6, 7}}},
      {"Calypso Cove", 120, 7, Mode::Major, 4, false, Groove::Calypso, BassLine::Calypso, Comp::Offbeats,
       {kFlute, kTrumpet, kSteelDrums, kDrawbarOrgan, kFingerBass},
       "I IV I V I IV V I", "IV IV I I V V I V7", 0.5, 0, 102, {}, {}},
      {"Swing Tiles", 160, 10, Mode::Major, 4, true, Groove::Shuffle, BassLine::Walking, Comp::Quarters,
       {kAltoSax, kTrumpet, kPiano, kSlowStrings, kAcousticBass},
       "I vi ii V I vi ii-V I", "III7 III7 VI7 VI7 II7 II7 V7 V7", 0.5, 0, 103, {}, {}},
      {"Marching Words", 116, 2, Mode::Major, 4, false, Groove::March, BassLine::RootFifth, Comp::Quarters,
       {kTrumpet, kPiccolo, kBrassSection, kTrombone, kTuba},
       "I IV I V I IV V I", "IV I V I IV I V7 V7", 0.45, 0, 104, {}, {}},
      {"Bossa Blocks", 108, 4, Mode::Major, 4, false, Groove::Bossa, BassLine::Bossa, Comp::Pop,
       {kVibraphone, kFlute, kNylonGuitar, kWarmPad, kAcousticBass},
       "Imaj7 vi7 ii7 V7 Imaj7 vi7 ii7-V7 Imaj7", "IVmaj7 IVmaj7 iii7 vi7 ii7 V7 Imaj7 V7", 0.45, 0, 105, {}, {}},
      {"Polka Puzzle", 150, 9, Mode::Major, 4, false, Groove::Polka, BassLine::RootFifth, Comp::Offbeats,
       {kClarinet, kAccordion, kAccordion, kTrombone, kTuba},
       "I IV V7 I I IV V7 I", "IV IV I I ii V7 I V7", 0.6, 0, 106, {}, {}},
      {"Rock Rain", 138, 4, Mode::Mixolydian, 4, false, Groove::Rock, BassLine::Eighths, Comp::Pop,
       {kOverdriven, kSawLead, kRockOrgan, kSlowStrings, kPickBass},
       "I bVII IV I I bVII IV V", "vi IV I V vi IV bVII V", 0.55, 2, 107, {}, {}},
      {"Funky Fonts", 108, 9, Mode::Dorian, 4, false, Groove::Funk, BassLine::Syncopated, Comp::Pop,
       {kSynthBrass, kAltoSax, kClavinet, kWarmPad, kSlapBass},
       "i7 IV7 i7 IV7 i7 IV7 bVII V7", "bIII bVII IV IV bIII bVII IV V7", 0.65, 0, 108, {}, {}},
      {"Waltz of the Wells", 168, 5, Mode::Major, 3, false, Groove::Waltz, BassLine::Waltz, Comp::Waltz,
       {kFlute, kViolin, kPiano, kSlowStrings, kAcousticBass},
       "I I V7 V7 V7 V7 I I", "IV IV I I V7 V7 I V7", 0.5, 0, 109, {}, {}},
      {"Reggae Rows", 100, 2, Mode::Major, 4, false, Groove::Reggae, BassLine::Reggae, Comp::Offbeats,
       {kOcarina, kVibraphone, kMutedGuitar, kDrawbarOrgan, kFingerBass},
       "I IV V IV I IV V I", "vi IV I V vi IV V V", 0.45, 0, 110, {}, {}},
      {"Gallop Gulch", 152, 7, Mode::Major, 4, false, Groove::Gallop, BassLine::Gallop, Comp::Offbeats,
       {kFiddle, kHarmonica, kBanjo, kAccordion, kAcousticBass},
       "I IV I V I IV V I", "IV IV I I ii V I V7", 0.65, 0, 111, {}, {}},
      {"Arcade Sparkle", 150, 8, Mode::Major, 4, false, Groove::Disco, BassLine::Octaves, Comp::Arp16,
       {kSquareLead, kChiff, kSquareLead, kWarmPad, kSynthBass},
       "I V vi iii IV I IV V", "vi IV I V vi IV bVII V", 0.7, 1, 112, {}, {}},
      {"Bubble Brass", 126, 3, Mode::Major, 4, false, Groove::Pop, BassLine::Syncopated, Comp::Pop,
       {kTrumpet, kAltoSax, kElectricPiano, kSlowStrings, kFingerBass},
       "I iii IV V I iii ii-V I", "IV V iii vi IV ii V V7", 0.5, 1, 113, {}, {}},
      {"Island Hop", 116, 0, Mode::Major, 4, false, Groove::Bossa, BassLine::Bossa, Comp::Arp8,
       {kWhistle, kVibraphone, kSteelDrums, kWarmPad, kFingerBass},
       "I vi ii V I vi ii-V I", "IV iv I vi ii V I V7", 0.55, 0, 114, {}, {}},
      {"Ragtime Rows", 112, 5, Mode::Major, 4, false, Groove::Polka, BassLine::RootFifth, Comp::Offbeats,
       {kClarinet, kTrumpet, kHonkyTonk, kTrombone, kAcousticBass},
       "I VI7 II7 V7 I VI7 II7-V7 I", "IV IV I I II7 II7 V7 V7", 0.6, 0, 115, {}, {}},
      {"Sky Scroll", 136, 2, Mode::Major, 4, false, Groove::Pop, BassLine::Eighths, Comp::Arp8,
       {kPanFlute, kRecorder, kHarp, kWarmPad, kFretless},
       "I IV vi V I IV ii V", "IV I V vi IV I V V", 0.5, 2, 116, {}, {}},
      {"Disco Dash", 124, 10, Mode::Major, 4, false, Groove::Disco, BassLine::Octaves, Comp::Offbeats,
       {kSynthBrass, kSynthStrings, kElectricPiano, kSlowStrings, kSynthBass},
       "ii7 V7 Imaj7 vi7 ii7 V7 Imaj7 Imaj7", "IVmaj7 V7 iii7 vi7 IVmaj7 V7 I V7", 0.6, 0, 117, {}, {}},
      {"Carnival Clowns", 150, 7, Mode::Major, 4, false, Groove::Polka, BassLine::RootFifth, Comp::Offbeats,
       {kPiccolo, kAccordion, kPiano, kDrawbarOrgan, kTuba},
       "I I IV IV V7 V7 I I", "vi vi II7 II7 V V V7 V7", 0.7, 0, 118, {}, {}},
      {"Victory Lap", 156, 9, Mode::Major, 4, false, Groove::Rock, BassLine::Eighths, Comp::Pop,
       {kSawLead, kTrumpet, kCleanGuitar, kSlowStrings, kPickBass},
       "I V vi IV I V IV I", "IV V iii vi IV V bVII V", 0.6, 2, 119, {}, {}},
  };
}

}  // namespace

// Out-of-range numbers return an empty vector before the table is touched, so the index below is
// always 0..19.
std::vector<std::uint8_t> MakeTune(int track) {
  if (track < 0 || track >= kTuneCount) return {};
  // A function-local static is built on the first valid call, initialised once even with
  // concurrent callers, and reused afterwards; Compose still runs on every call.
  static const std::vector<Style> tunes = Tunes();
  return Compose(tunes[static_cast<std::size_t>(track)]);
}

}  // namespace tavro::media
