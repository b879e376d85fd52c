/*
 * Builds every sound effect and theme cue of the game from synthesis code and looks them up by
 * file name. Small helpers turn seeded noise, pitch glides and bell partials into instruments such
 * as chimes, drums, claps and crackles. Each cue function lays these out at offsets in seconds on
 * a Buffer, and most then add reverb and pass the result to Fit. kSounds pairs each file name with
 * its cue function: SoundNames lists the names in table order, and MakeSound finds a name ignoring
 * case, renders the cue and applies Finish. Every random choice comes from an Rng seeded with a
 * constant.
 */
#include "tools/mediagen/sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "base/LetterCase.h"

namespace tavro::media {

using namespace synth;

namespace {

// Converts a MIDI note number to equal-tempered frequency around A4: note 69 gives 440 Hz, 81
// gives 880 Hz and 60 about 261.6 Hz. Every cue below names its pitches this way.
double Hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// ---- Building blocks ----

// Noise through a band pass (or other filter) retuned as the sound goes on.
Buffer ShapedNoise(double length, std::uint32_t seed, const std::function<void(Biquad&, double)>& tune,
                   const std::function<double(double)>& env) {
  // Callers pass different seeds to layers that should not match, as Cymbal does with seed and
  // seed + 1.
  Rng rng(seed);
  Biquad filter;
  // The length is in seconds, and t below is recovered as n / kRate, so kRate is the sample rate.
  Buffer out(static_cast<std::size_t>(Samples(length)));
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kRate;
    // The filter is retuned at n = 0, 16, 32 and so on, so it is set before the first sample and
    // then follows tune(t) in 16-sample steps. env, in contrast, is called on every sample in
    // order, and the stateful envelopes in Radio and Pbomb rely on that.
    if (n % 16 == 0) tune(filter, t);
    out[n] = static_cast<float>(filter.Process(rng.Bipolar()) * env(t));
  }
  return out;
}

// A sine whose frequency follows freq(t) (phase accumulated, so sweeps are smooth).
Buffer Glide(double length, const std::function<double(double)>& freq, const std::function<double(double)>& env,
             double harmonic2 = 0.0, double harmonic3 = 0.0) {
  // Phase is kept in cycles and advances by freq(t) / kRate per sample. The 2nd and 3rd harmonics
  // are taken from the same phase, so they glide with the fundamental.
  double phase = 0.0;
  return Render(length, [&](double t) {
    phase += freq(t) / kRate;
    const double p = kTwoPi * phase;
    return env(t) * (std::sin(p) + harmonic2 * std::sin(2 * p) + harmonic3 * std::sin(3 * p));
  });
}

// Glockenspiel-like chime.
Buffer Chime(double frequency, double length, double decay = 0.35) {
  // The higher partials get lower levels and decays scaled by 0.45, 0.3 and 0.15, so the tone
  // darkens as it rings.
  return Bell(frequency, length,
              {{1.0, 1.0, decay}, {2.0, 0.3, decay * 0.45}, {3.0, 0.14, decay * 0.3}, {4.2, 0.08, decay * 0.15}});
}

// Marimba-like wooden mallet note.
Buffer Mallet(double frequency, double length) {
  // The partials at 3.93 and 9.9 times the pitch decay within a few tens of milliseconds, leaving
  // the fundamental to ring.
  return Bell(frequency, length, {{1.0, 1.0, 0.28}, {3.93, 0.35, 0.05}, {9.9, 0.12, 0.012}}, 0.002);
}

Buffer Timpani(double frequency, double length, std::uint32_t seed) {
  // The pitch starts 8% high and settles with a 30 ms time constant: a Hz(43) ≈ 98 Hz drum begins
  // near 105.8 Hz. frequency is captured by reference while Glide renders.
  Buffer drum = Glide(
      length, [&](double t) { return frequency * (1.0 + 0.08 * std::exp(-t / 0.03)); },
      [](double t) { return DecayEnv(t, 0.003, 0.45); }, 0.35, 0.12);
  // A 50 ms burst of low-passed noise is laid over the drum's start as the mallet's thump.
  Buffer mallet = ShapedNoise(
      0.05, seed, [](Biquad& f, double) { f.LowPass(900.0, 0.8); }, [](double t) { return DecayEnv(t, 0.001, 0.012); });
  MixInto(drum, mallet, 0.0, 0.8);
  return drum;
}

Buffer Cymbal(double length, double decay, std::uint32_t seed) {
  // There are two noise layers: hiss above 4.5 kHz, and a narrower band at 7.5 kHz whose decay is
  // 80% of the hiss's, so the ring fades first.
  Buffer hiss = ShapedNoise(
      length, seed, [](Biquad& f, double) { f.HighPass(4500.0, 0.7); },
      [=](double t) { return DecayEnv(t, 0.002, decay); });
  Buffer ring = ShapedNoise(
      length, seed + 1, [](Biquad& f, double) { f.BandPass(7500.0, 3.0); },
      [=](double t) { return DecayEnv(t, 0.002, decay * 0.8); });
  MixInto(hiss, ring, 0.0, 0.8);
  return hiss;
}

Buffer Snare(double length, std::uint32_t seed, double decay = 0.08) {
  // The 190 Hz body starts 20% high (228 Hz) and drops within about 10 ms. The band-passed rattle
  // uses the caller's decay and is mixed at 1.6, louder than the body.
  Buffer body = Glide(
      length, [](double t) { return 190.0 * (1.0 + 0.2 * std::exp(-t / 0.01)); },
      [](double t) { return DecayEnv(t, 0.001, 0.04); });
  Buffer rattle = ShapedNoise(
      length, seed, [](Biquad& f, double) { f.BandPass(2500.0, 0.7); },
      [=](double t) { return DecayEnv(t, 0.001, decay); });
  MixInto(body, rattle, 0.0, 1.6);
  return body;
}

// Short dry tick of a wood block.
Buffer WoodTick(double frequency, std::uint32_t seed) {
  // An 80 ms two-partial tone gets a 20 ms click band-passed at 1.5 times its pitch. Both decay
  // within milliseconds.
  Buffer tone = Bell(frequency, 0.08, {{1.0, 1.0, 0.018}, {2.7, 0.4, 0.008}}, 0.0005);
  Buffer click = ShapedNoise(
      0.02, seed, [=](Biquad& f, double) { f.BandPass(frequency * 1.5, 2.0); },
      [](double t) { return DecayEnv(t, 0.0005, 0.004); });
  MixInto(tone, click, 0.0, 0.9);
  return tone;
}

// Crackles: sparse random pops, denser where density(t) is high.
Buffer Crackle(double length, std::uint32_t seed, const std::function<double(double)>& density, double centre) {
  Rng rng(seed);
  Biquad filter;
  // The filter is tuned once, outside the loop, because centre never changes.
  filter.BandPass(centre, 1.2);
  Buffer out(static_cast<std::size_t>(Samples(length)));
  double pop = 0.0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kRate;
    // Each sample starts a pop with probability density(t) / kRate, so density is the expected
    // number of pops per second: Pbomb's 60 over 0.55 s gives about 33. A new pop has a random
    // size in 0.4–1.0 and a random sign, and it replaces whatever remains of the previous pop.
    if (rng.Uniform() < density(t) / kRate) pop = rng.Range(0.4, 1.0) * (rng.Uniform() < 0.5 ? -1 : 1);
    out[n] = static_cast<float>(filter.Process(pop));
    // A pop shrinks to 60% each sample (0.6^5 ≈ 0.08 after five samples), making a click a few
    // samples long that the band pass rings into a crackle.
    pop *= 0.6;
  }
  return out;
}

Buffer Chord(const std::vector<double>& notes, double length, double brightness, double gain = 1.0) {
  Buffer out;
  // Each note gets gain / notes.size(), so the total stays at gain however many notes there are:
  // three notes at 1.0 get 1/3 each. An empty list leaves out empty and never reaches the
  // division.
  for (double note : notes) MixInto(out, Brass(Hz(note), length, brightness), 0.0, gain / notes.size());
  return out;
}

// ---- Shared cues ----

// Logo sting: a rising chime arpeggio that blooms into a sparkling chord.
Buffer Pellimar() {
  Buffer out = Silence(2.0);
  const double arp[] = {72, 76, 79, 84, 88, 91};
  // Six chimes climb from Hz(72) ≈ 523 Hz to Hz(91) ≈ 1568 Hz, 70 ms apart, so the last one starts
  // at 0.35 s.
  for (int i = 0; i < 6; ++i) MixInto(out, Chime(Hz(arp[i]), 1.2, 0.5), 0.07 * i, 0.55);
  // At 0.45 s the arpeggio opens into a four-note brass chord (60–72), with chimes two octaves
  // above it at 84–96.
  MixInto(out, Chord({60, 64, 67, 72}, 1.45, 0.6), 0.45, 0.9);
  for (double note : {84.0, 88.0, 91.0, 96.0}) MixInto(out, Chime(Hz(note), 1.4, 0.7), 0.45, 0.3);
  Rng rng(101);
  const double sparkle[] = {96, 98, 100, 103, 105, 108};
  for (int i = 0; i < 14; ++i) {
    // Fourteen sparkles land at random times in 0.5–1.5 s, and later ones are quieter: 0.18 × (1.5
    // − at/2) is 0.225 at 0.5 s and 0.135 at 1.5 s. rng.Next() % 6 picks the pitch from the table.
    const double at = 0.5 + rng.Uniform() * 1.0;
    MixInto(out, Chime(Hz(sparkle[rng.Next() % 6]), 0.3, 0.08), at, 0.18 * (1.5 - at / 2));
  }
  Reverb(out, 0.6, 0.3, 0.5);
  Fit(out, 2.0, 0.25);
  return out;
}

// Title sting: "ta-daa" on brass with a timpani stroke and a cymbal.
Buffer Title() {
  Buffer out;
  // The short "ta" is a 0.13 s triad (67, 71, 74). The "daa" enters at 0.17 s, with a five-note
  // chord, a Hz(43) timpani stroke and a cymbal all starting together.
  MixInto(out, Chord({67, 71, 74}, 0.13, 0.9), 0.0, 0.8);
  MixInto(out, Chord({60, 64, 67, 72, 76}, 1.0, 1.0), 0.17, 1.0);
  MixInto(out, Timpani(Hz(43), 1.0, 7), 0.17, 0.9);
  MixInto(out, Cymbal(1.0, 0.35, 9), 0.17, 0.25);
  Reverb(out, 0.5, 0.25, 0.4);
  Fit(out, 1.4, 0.2);
  return out;
}

// Radio tuning: a whistling heterodyne through crackling static, settling on a station blip.
Buffer Radio() {
  const double length = 0.45;
  // The whistle swings from 700 Hz to 1600 Hz and back: |sin(π t / 0.28)| peaks at t = 0.14 and
  // returns to 0 at 0.28. The envelope then fades it out by 0.32 s.
  Buffer out = Glide(
      length, [](double t) { return 700.0 + 900.0 * std::fabs(std::sin(kPi * t / 0.28)); },
      [](double t) { return Ramp(t, 0.0, 0.02, 0.0, 0.5) * Ramp(t, 0.28, 0.32, 1.0, 0.0); }, 0.2);
  Rng gate(31);
  double level = 0.0;
  Buffer staticNoise = ShapedNoise(
      length, 33, [](Biquad& f, double) { f.BandPass(2600.0, 0.9); },
      [&](double t) {
        // Every 700 samples the static level jumps to a new random value in 0.2–1.0 and holds
        // until the next jump. level and gate are captured by reference and advance as ShapedNoise
        // calls this envelope sample by sample.
        if (static_cast<int>(t * kRate) % 700 == 0) level = gate.Range(0.2, 1.0);
        return level * Ramp(t, 0.25, 0.33, 1.0, 0.0);
      });
  MixInto(out, staticNoise, 0.0, 0.8);
  // The station blip is a short chime at Hz(81) = 880 Hz, placed at 0.32 s as the whistle ends.
  MixInto(out, Chime(Hz(81), 0.13, 0.05), 0.32, 0.6);
  return out;
}

// "Let's go": a quick rising chime.
Buffer Level() {
  Buffer out;
  // Three chimes 80 ms apart play notes 76, 79 and 84 (about 659, 784 and 1047 Hz). The last is
  // longer, louder and decays more slowly.
  MixInto(out, Chime(Hz(76), 0.5, 0.25), 0.0, 0.6);
  MixInto(out, Chime(Hz(79), 0.5, 0.25), 0.08, 0.6);
  MixInto(out, Chime(Hz(84), 0.65, 0.4), 0.16, 0.8);
  Reverb(out, 0.4, 0.2, 0.2);
  Fit(out, 0.75, 0.1);
  return out;
}

Buffer Click() {
  // A 40 ms band-passed tick is paired with a 1.8 kHz tone. Click applies no Reverb or Fit.
  Buffer out = ShapedNoise(
      0.04, 41, [](Biquad& f, double) { f.BandPass(3200.0, 1.5); }, [](double t) { return DecayEnv(t, 0.0003, 0.004); });
  MixInto(out, Bell(1800.0, 0.04, {{1.0, 1.0, 0.007}}), 0.0, 0.5);
  return out;
}

// Top-ten table: a short trumpet call over a ripple of applause.
Buffer TopTen() {
  Buffer out;
  const double calls[] = {67, 67, 67};
  // Three 0.1 s calls play note 67 over 62 (calls[i] − 5), 0.11 s apart, and the held chord
  // follows at 0.33 s.
  for (int i = 0; i < 3; ++i) MixInto(out, Chord({calls[i], calls[i] - 5}, 0.1, 0.9), 0.11 * i, 0.8);
  MixInto(out, Chord({72, 76, 79}, 0.85, 1.0), 0.33, 1.0);
  Rng rng(51);
  for (int i = 0; i < 70; ++i) {
    const double at = 0.25 + rng.Uniform() * 1.0;
    const double centre = rng.Range(900.0, 2200.0);
    // Each of the 70 claps gets its own seed (60 + i) and a random band centre in 900–2200 Hz.
    Buffer clap = ShapedNoise(
        0.04, 60 + i, [=](Biquad& f, double) { f.BandPass(centre, 1.3); },
        [](double t) { return DecayEnv(t, 0.0008, 0.008); });
    // Both Ramp calls take the clap's start time at, not time within the clap. Claps near 0.25 s
    // or 1.25 s are scaled toward 0.3, and those between 0.5 and 0.9 s get the full 0.5.
    MixInto(out, clap, at, 0.5 * Ramp(at, 0.25, 0.5, 0.3, 1.0) * Ramp(at, 0.9, 1.25, 1.0, 0.3));
  }
  Reverb(out, 0.5, 0.25, 0.3);
  Fit(out, 1.4, 0.2);
  return out;
}

// Swish of a turning pair: a noise band sweeping up.
Buffer Rotate() {
  const double length = 0.12;
  // The band centre rises exponentially from 900 Hz to 5000 Hz over 0.11 s, and a quiet sine
  // glides from 500 Hz to 1100 Hz beneath it.
  Buffer out = ShapedNoise(
      length, 71, [](Biquad& f, double t) { f.BandPass(ExpRamp(t, 0.0, 0.11, 900.0, 5000.0), 2.5); },
      [](double t) { return Ramp(t, 0.0, 0.035, 0.0, 1.0) * Ramp(t, 0.05, 0.12, 1.0, 0.0); });
  Buffer tone = Glide(
      length, [](double t) { return ExpRamp(t, 0.0, 0.12, 500.0, 1100.0); },
      [](double t) { return Ramp(t, 0.0, 0.03, 0.0, 0.25) * Ramp(t, 0.05, 0.12, 1.0, 0.0); });
  MixInto(out, tone, 0.0, 1.0);
  return out;
}

// Magic sparkle: a fast run of high pentatonic pings.
Buffer Wild2() {
  Buffer out;
  const double run[] = {96, 98, 100, 103, 105, 108};
  // Six ascending pings 30 ms apart start at Hz(96) ≈ 2093 Hz, on the same notes as Pellimar's
  // sparkles. Eight random pings an octave lower then fall between 0.05 and 0.25 s.
  for (int i = 0; i < 6; ++i) MixInto(out, Chime(Hz(run[i]), 0.3, 0.07), 0.03 * i, 0.5);
  Rng rng(81);
  for (int i = 0; i < 8; ++i) MixInto(out, Chime(Hz(run[rng.Next() % 6] - 12), 0.25, 0.05), rng.Range(0.05, 0.25), 0.3);
  Reverb(out, 0.3, 0.2, 0.1);
  Fit(out, 0.45, 0.1);
  return out;
}

// Hard drop: a short, solid thud.
Buffer BoxHit() {
  const double length = 0.2;
  // The thud's pitch falls exponentially from 150 Hz to 48 Hz in 0.1 s. A low-passed click and a
  // 320 Hz noise band, mixed at 1.5, follow.
  Buffer out = Glide(
      length, [](double t) { return ExpRamp(t, 0.0, 0.1, 150.0, 48.0); },
      [](double t) { return DecayEnv(t, 0.001, 0.055); }, 0.2);
  MixInto(out, ShapedNoise(
                   0.06, 91, [](Biquad& f, double) { f.LowPass(1600.0, 0.7); },
                   [](double t) { return DecayEnv(t, 0.0005, 0.008); }),
          0.0, 0.7);
  MixInto(out, ShapedNoise(
                   0.1, 92, [](Biquad& f, double) { f.BandPass(320.0, 3.0); },
                   [](double t) { return DecayEnv(t, 0.001, 0.03); }),
          0.0, 1.5);
  return out;
}

// Row bomb in the pair: a crackling, flickering fuse.
Buffer Pbomb() {
  const double length = 0.6;
  Rng flicker(101);
  // level moves 0.3% of the way to target each sample, a smoother of roughly 333 samples, while
  // target is redrawn in 0.4–1.0 every 900 samples. The hiss therefore wavers without jumping.
  double level = 1.0, target = 1.0;
  Buffer out = ShapedNoise(
      length, 102, [](Biquad& f, double) { f.BandPass(4200.0, 1.1); },
      [&](double t) {
        if (static_cast<int>(t * kRate) % 900 == 0) target = flicker.Range(0.4, 1.0);
        level += (target - level) * 0.003;
        return level * Ramp(t, 0.0, 0.04, 0.0, 1.0) * Ramp(t, 0.45, 0.6, 1.0, 0.0);
      });
  // The crackle runs at 60 pops per second until 0.55 s and then stops, just before the hiss ends
  // at 0.6 s.
  MixInto(out, Crackle(length, 103, [](double t) { return t < 0.55 ? 60.0 : 0.0; }, 2500.0), 0.0, 2.0);
  return out;
}

// Scatter bomb in the pair: tick-tock.
Buffer Sbomb() {
  Buffer out;
  // The tick is at 2.1 kHz and the tock at 1.5 kHz, 0.17 s apart.
  MixInto(out, WoodTick(2100.0, 111), 0.0, 1.0);
  MixInto(out, WoodTick(1500.0, 112), 0.17, 1.0);
  Fit(out, 0.3, 0.02);
  return out;
}

Buffer GlassTing(double frequency, double decay) {
  // Inharmonic partials at 2.32, 4.25 and 6.63 times the pitch are used. The buffer lasts four
  // times decay, so 0.3 gives 1.2 s.
  return Bell(frequency, decay * 4.0,
              {{1.0, 1.0, decay}, {2.32, 0.5, decay * 0.55}, {4.25, 0.3, decay * 0.35}, {6.63, 0.15, decay * 0.2}});
}

// Glass tile in the pair: a clear glass ting.
Buffer Glass() {
  Buffer out = GlassTing(1760.0, 0.3);
  // A second ting a fifth up (1.5 × 1760 = 2640 Hz) is added, shorter and at a quarter of the
  // level.
  MixInto(out, GlassTing(1760.0 * 1.5, 0.2), 0.0, 0.25);
  Reverb(out, 0.35, 0.2, 0.15);
  Fit(out, 0.75, 0.15);
  return out;
}

// Wild tile in the pair: a harp glissando with a shimmering chord.
Buffer Wild() {
  Buffer out;
  const double gliss[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
  // Eleven plucks 30 ms apart run from note 72 to note 96, with the last starting at 0.3 s. Each
  // pluck gets seed 121 + i.
  for (int i = 0; i < 11; ++i) MixInto(out, Pluck(Hz(gliss[i]), 0.6, 0.7, 121 + i), 0.03 * i, 0.5);
  Buffer shimmer = Render(0.8, [](double t) {
    // The tremolo swings the level between 0.2 and 1.0 at 9 Hz.
    const double trem = 0.6 + 0.4 * std::sin(kTwoPi * 9.0 * t);
    double v = 0.0;
    for (double note : {84.0, 88.0, 91.0}) {
      // Each chord note is paired with a copy 0.4% sharp. The two beat at 0.004 × f, about 4 Hz
      // for Hz(84) ≈ 1047 Hz.
      v += std::sin(kTwoPi * Hz(note) * t) + std::sin(kTwoPi * Hz(note) * 1.004 * t);
    }
    return v * trem * Ramp(t, 0.1, 0.35, 0.0, 1.0) * Ramp(t, 0.45, 0.8, 1.0, 0.0);
  });
  // Six summed sines can reach 6, so the shimmer is mixed at only 0.08.
  MixInto(out, shimmer, 0.05, 0.08);
  Reverb(out, 0.5, 0.25, 0.2);
  Fit(out, 0.9, 0.15);
  return out;
}

// One bubble: a sine whose pitch rises as it bursts.
Buffer Bubble(double f0, double dur) {
  // Pitch rises linearly with t / dur: f0 at the start, 3 × f0 at t = dur, and 6 × f0 at the
  // buffer's end (2.5 × dur). A 300 Hz bubble with dur 0.05 s reaches 900 Hz at 50 ms.
  return Glide(
      dur * 2.5, [=](double t) { return f0 * (1.0 + 2.0 * t / dur); },
      [=](double t) { return DecayEnv(t, 0.002, dur * 0.45); });
}

// Lava tile in the pair: thick bubbling over a low rumble.
Buffer Lava() {
  const double length = 0.85;
  Buffer out = ShapedNoise(
      length, 131, [](Biquad& f, double) { f.LowPass(180.0, 0.8); },
      [](double t) { return Ramp(t, 0.0, 0.1, 0.0, 1.0) * Ramp(t, 0.6, 0.85, 1.0, 0.0); });
  // The rumble is tripled in place before the bubbles are mixed, so the bubble gains are not
  // scaled with it.
  for (auto& s : out) s *= 3.0f;
  Rng rng(132);
  for (int i = 0; i < 12; ++i) {
    // Twelve bubbles come about every 65 ms, jittered by ±20 ms. The last lands near 0.03 + 0.065
    // × 11 = 0.745 s, inside the 0.85 s cue.
    const double at = 0.03 + 0.065 * i + rng.Range(-0.02, 0.02);
    MixInto(out, Bubble(rng.Range(220.0, 600.0), rng.Range(0.03, 0.07)), at, rng.Range(0.5, 1.0));
  }
  Fit(out, length, 0.1);
  return out;
}

// Eraser in the pair: rubbing back and forth.
Buffer Eraser() {
  const double length = 0.42;
  return ShapedNoise(
      length, 141,
      [](Biquad& f, double t) { f.BandPass(1800.0 + 500.0 * std::sin(kTwoPi * 7.0 * t), 1.6); },
      [](double t) {
        // |sin(π t / 0.14)| makes one rub per 0.14 s, three in all, and the power 0.8 widens each
        // rub. The last 0.12 s fades to 20% rather than to silence, and the band wobbles ±500 Hz
        // at 7 Hz.
        return std::pow(std::fabs(std::sin(kPi * t / 0.14)), 0.8) * Ramp(t, 0.3, 0.42, 1.0, 0.2);
      });
}

// Row bomb explodes: a boom with a falling roar and debris.
Buffer Pbomb2() {
  const double length = 1.4;
  // The roar's low pass closes from 5 kHz to 180 Hz over the first second, so the blast darkens as
  // it decays.
  Buffer out = ShapedNoise(
      length, 151, [](Biquad& f, double t) { f.LowPass(ExpRamp(t, 0.0, 1.0, 5000.0, 180.0), 0.9); },
      [](double t) { return DecayEnv(t, 0.003, 0.3); });
  MixInto(out, Glide(
                   length, [](double t) { return ExpRamp(t, 0.0, 0.4, 75.0, 32.0); },
                   [](double t) { return DecayEnv(t, 0.002, 0.32); }, 0.3),
          0.0, 1.2);
  MixInto(out, ShapedNoise(
                   0.05, 152, [](Biquad& f, double) { f.HighPass(1500.0, 0.7); },
                   [](double t) { return DecayEnv(t, 0.0003, 0.01); }),
          0.0, 0.8);
  // The debris starts at 0.15 s at 90 pops per second and thins with a 0.3 s time constant, to
  // about 33 per second by 0.45 s.
  MixInto(out, Crackle(1.0, 153, [](double t) { return 90.0 * std::exp(-t / 0.3); }, 1800.0), 0.15, 1.5);
  Reverb(out, 0.55, 0.25, 0.3);
  Fit(out, length, 0.25);
  return out;
}

// One of the 50 blasts of a scatter bomb: very short, so a rapid series stays a rattle of bangs.
Buffer Sbomb2() {
  const double length = 0.08;
  // An 80 ms burst has a low pass that falls from 6 kHz to 600 Hz in 60 ms, over a thump gliding
  // from 140 Hz to 50 Hz.
  Buffer out = ShapedNoise(
      length, 161, [](Biquad& f, double t) { f.LowPass(ExpRamp(t, 0.0, 0.06, 6000.0, 600.0), 0.8); },
      [](double t) { return DecayEnv(t, 0.0005, 0.018); });
  MixInto(out, Glide(
                   length, [](double t) { return ExpRamp(t, 0.0, 0.05, 140.0, 50.0); },
                   [](double t) { return DecayEnv(t, 0.001, 0.025); }),
          0.0, 0.9);
  return out;
}

// Glass shatters: a crack and a shower of shards.
Buffer Glass2() {
  const double length = 0.9;
  Buffer out = ShapedNoise(
      0.08, 171, [](Biquad& f, double) { f.HighPass(2000.0, 0.7); }, [](double t) { return DecayEnv(t, 0.0003, 0.012); });
  Rng rng(172);
  for (int i = 0; i < 28; ++i) {
    const double u = rng.Uniform();
    // Squaring u bunches the shards early: u = 0.5 lands at 0.135 s and u = 1 at 0.51 s. The gain
    // 0.35 × (1 − at) makes later shards quieter.
    const double at = 0.01 + 0.5 * u * u;
    const double f = rng.Range(2200.0, 6500.0);
    const double decay = rng.Range(0.02, 0.1);
    MixInto(out, Bell(f, decay * 4, {{1.0, 1.0, decay}, {2.71, 0.4, decay * 0.5}}), at, 0.35 * (1.0 - at));
  }
  MixInto(out, ShapedNoise(
                   0.5, 173, [](Biquad& f, double) { f.HighPass(5500.0, 0.7); },
                   [](double t) { return DecayEnv(t, 0.002, 0.12); }),
          0.0, 0.3);
  Reverb(out, 0.3, 0.2, 0.1);
  Fit(out, length, 0.15);
  return out;
}

// Lava lands and burns: a soft whump and a hot sizzle.
Buffer Lava2() {
  const double length = 0.85;
  // A sizzle band rises from 3000 Hz to 5500 Hz over 0.6 s. Crackle starting at 400 pops per
  // second and a 90 Hz whump in the first 0.2 s are added.
  Buffer out = ShapedNoise(
      length, 181, [](Biquad& f, double t) { f.BandPass(ExpRamp(t, 0.0, 0.6, 3000.0, 5500.0), 1.2); },
      [](double t) { return Ramp(t, 0.0, 0.03, 0.0, 1.0) * DecayEnv(t, 0.0, 0.35); });
  MixInto(out, Crackle(length, 182, [](double t) { return 400.0 * std::exp(-t / 0.3); }, 4000.0), 0.0, 1.5);
  MixInto(out, Glide(
                   0.2, [](double) { return 90.0; }, [](double t) { return DecayEnv(t, 0.002, 0.05); }),
          0.0, 0.6);
  Fit(out, length, 0.15);
  return out;
}

// Eraser lands: a whoosh sweeping down.
Buffer Eraser2() {
  const double length = 0.35;
  // The volume makes one arch, with t clamped so it stays at 0 after length. The last 0.15 s is
  // also pulled down toward 30%.
  return ShapedNoise(
      length, 191, [](Biquad& f, double t) { f.BandPass(ExpRamp(t, 0.0, 0.3, 3500.0, 500.0), 1.5); },
      [=](double t) { return std::sin(kPi * std::min(1.0, t / length)) * Ramp(t, 0.2, 0.35, 1.0, 0.3); });
}

// A removed letter: a bright pop and chime, nearly all of it in the first 90 ms
// because it restarts with every animation frame.
Buffer ClearBox() {
  const double length = 0.15;
  // The pop sweeps from 600 Hz to 1500 Hz within 12 ms. Two bell tones at notes 91 and 98 enter 4
  // ms later with decays of 35–45 ms.
  Buffer out = Glide(
      length, [](double t) { return ExpRamp(t, 0.0, 0.012, 600.0, 1500.0); },
      [](double t) { return DecayEnv(t, 0.0005, 0.02); });
  MixInto(out, Bell(Hz(91), length, {{1.0, 1.0, 0.045}, {2.0, 0.3, 0.02}, {3.0, 0.1, 0.01}}), 0.004, 0.7);
  MixInto(out, Bell(Hz(98), length, {{1.0, 1.0, 0.035}}), 0.004, 0.35);
  return out;
}

// Game over: the sad trombone, wah wah wah waaah.
Buffer Over() {
  Buffer out;
  // Four notes descend a semitone at a time from 58. The first three last 0.32 s each and the last
  // lasts 1.0 s.
  const double notes[] = {58, 57, 56, 55};
  const double lengths[] = {0.32, 0.32, 0.32, 1.0};
  double at = 0.0;
  for (int i = 0; i < 4; ++i) {
    const double f0 = Hz(notes[i]);
    const double len = lengths[i];
    const bool last = i == 3;
    // The oscillators and filter are made fresh for each note, so no phase or filter state carries
    // into the next note.
    Osc a(Osc::Shape::Saw), b(Osc::Shape::Saw);
    Biquad filter;
    Buffer note(static_cast<std::size_t>(Samples(len)));
    for (std::size_t n = 0; n < note.size(); ++n) {
      const double t = static_cast<double>(n) / kRate;
      // Only the last note wobbles: a ±2.5% vibrato at 6 Hz fades in between 0.15 and 0.35 s, and
      // from 0.5 s the pitch sags to 94%.
      const double vib = last ? 1.0 + 0.025 * std::sin(kTwoPi * 6.0 * t) * Ramp(t, 0.15, 0.35, 0.0, 1.0) : 1.0;
      const double sag = last ? ExpRamp(t, 0.5, 1.0, 1.0, 0.94) : 1.0;
      const double f = f0 * vib * sag;
      // The cutoff is f × (1 + 9 × wah), so it opens from 1.9 f to 10 f over 80 ms. The first
      // three notes then close toward 4.6 f (wah 0.4) by their end, while the last stays open.
      const double wah = Ramp(t, 0.0, 0.08, 0.1, 1.0) * (last ? 1.0 : Ramp(t, 0.12, len, 1.0, 0.4));
      filter.LowPass(f * (1.0 + 9.0 * wah), 1.8);
      const double env = AdsrEnv(t, 0.02, 0.1, 0.85, len, 0.06);
      // Two saws detuned ±0.3% are averaged, filtered and shaped by the ADSR envelope.
      note[n] = static_cast<float>(filter.Process(0.5 * (a.Next(f * 1.003) + b.Next(f * 0.997))) * env);
    }
    MixInto(out, note, at, 1.0);
    // Each note starts 20 ms before the previous one ends, so the notes begin at 0, 0.30, 0.60 and
    // 0.90 s.
    at += len - 0.02;
  }
  Reverb(out, 0.4, 0.2, 0.25);
  Fit(out, 2.1, 0.2);
  return out;
}

// Level start and theme completion: a brass band fanfare with timpani and a cymbal crash.
Buffer Level2() {
  Buffer out;
  struct Step {
    double at, length, top, under;
  };
  const Step steps[] = {{0.0, 0.14, 67, 64},  {0.15, 0.14, 72, 67}, {0.3, 0.14, 76, 72},
                        {0.45, 0.38, 79, 76}, {0.85, 0.14, 76, 72}, {1.0, 1.15, 84, 79}};
  // Each step plays top, under and top an octave down as one brass chord. The last step, at 1.0 s,
  // holds for 1.15 s over the low chord.
  for (const auto& s : steps) MixInto(out, Chord({s.top, s.under, s.top - 12}, s.length, 1.0), s.at, 0.9);
  MixInto(out, Chord({48, 55, 60, 64}, 1.15, 0.6), 1.0, 0.7);
  for (double at : {0.0, 0.45}) MixInto(out, Timpani(Hz(43), 0.6, 201), at, 0.8);
  // This timpani roll has eight short strokes 45 ms apart from 0.62 s, with gain rising from 0.25
  // to 0.67. It leads into the Hz(36) ≈ 65 Hz stroke and cymbal at 1.0 s.
  for (int i = 0; i < 8; ++i) MixInto(out, Timpani(Hz(43), 0.2, 202 + i), 0.62 + 0.045 * i, 0.25 + 0.06 * i);
  MixInto(out, Timpani(Hz(36), 1.2, 210), 1.0, 1.0);
  MixInto(out, Cymbal(1.4, 0.5, 211), 1.0, 0.2);
  Reverb(out, 0.55, 0.28, 0.4);
  Fit(out, 2.5, 0.35);
  return out;
}

// ---- Theme sounds ----

// Animals: a cow's moo, then a dog's woof woof.
Buffer Animals() {
  Buffer out;
  const double mooLength = 1.3;
  // The moo rises from 110 Hz to 128 Hz over 0.4 s, then falls to 96 Hz by 1.3 s. Meanwhile its
  // first two formants move from 300 to 650 Hz and from 700 to 1050 Hz.
  Buffer moo = Voice(
      mooLength, [](double t) { return t < 0.4 ? Ramp(t, 0.0, 0.4, 110.0, 128.0) : Ramp(t, 0.4, 1.3, 128.0, 96.0); },
      [](double t) { return Ramp(t, 0.0, 0.15, 0.0, 1.0) * Ramp(t, 0.9, 1.3, 1.0, 0.0); },
      {{[](double t) { return Ramp(t, 0.05, 0.5, 300.0, 650.0); }, 5.0, 1.0},
       {[](double t) { return Ramp(t, 0.05, 0.5, 700.0, 1050.0); }, 6.0, 0.6},
       FixedFormant(2500.0, 8.0, 0.15)},
      0.01, 4.5);
  MixInto(out, moo, 0.0, 1.0);
  // Two woofs 0.33 s apart follow the moo. Each falls from 420 Hz to 260 Hz with a 15 ms attack
  // and a 50 ms noise burst.
  for (double at : {1.45, 1.78}) {
    Buffer woof = Voice(
        0.2, [](double t) { return ExpRamp(t, 0.0, 0.18, 420.0, 260.0); },
        [](double t) { return Ramp(t, 0.0, 0.015, 0.0, 1.0) * DecayEnv(t, 0.0, 0.07); },
        {{[](double t) { return Ramp(t, 0.0, 0.08, 450.0, 750.0); }, 3.0, 1.0},
         FixedFormant(1300.0, 4.0, 0.7), FixedFormant(2600.0, 5.0, 0.25)});
    MixInto(woof, ShapedNoise(
                      0.05, 301, [](Biquad& f, double) { f.BandPass(1200.0, 1.0); },
                      [](double t) { return DecayEnv(t, 0.001, 0.015); }),
            0.0, 0.3);
    MixInto(out, woof, at, 1.0);
  }
  Reverb(out, 0.35, 0.15, 0.2);
  Fit(out, 2.3, 0.15);
  return out;
}

// One car horn: two detuned square tones through a horn-shaped band.
Buffer Horn(double f1, double f2, double length) {
  // Two squares at f1 and f2 are summed for the two-tone honk, then shaped by a 1.1 kHz band pass
  // and a 3 kHz low pass.
  Osc a(Osc::Shape::Square), b(Osc::Shape::Square);
  Biquad bell, lowPass;
  bell.BandPass(1100.0, 0.8);
  lowPass.LowPass(3000.0, 0.7);
  return Render(length, [&](double t) {
    const double env = AdsrEnv(t, 0.01, 0.05, 0.9, length, 0.03);
    return lowPass.Process(bell.Process(a.Next(f1) + b.Next(f2))) * env;
  });
}

// City: traffic rumble, a passing car and horns.
Buffer City() {
  const double length = 2.3;
  Buffer out = ShapedNoise(
      length, 311, [](Biquad& f, double) { f.LowPass(350.0, 0.7); },
      [](double t) { return 2.0 * Ramp(t, 0.0, 0.3, 0.3, 1.0); });
  Osc engine(Osc::Shape::Saw);
  Biquad engineTone;
  engineTone.LowPass(400.0, 0.9);
  MixInto(out, Render(length, [&](double t) {
            // The car passes at t = 1.0 s: this Gaussian is e^-1 ≈ 0.37 at 0.5 s and at 1.5 s. The
            // engine steps down from 62 Hz to 52 Hz as it goes by.
            const double pass = std::exp(-std::pow((t - 1.0) / 0.5, 2));
            return engineTone.Process(engine.Next(t < 1.0 ? 62.0 : 52.0)) * pass;
          }),
          0.0, 0.4);
  // A short toot and a longer blast come first, then two quick beeps on a higher pair at 466/587
  // Hz.
  MixInto(out, Horn(404.0, 510.0, 0.16), 0.25, 0.8);
  MixInto(out, Horn(404.0, 510.0, 0.55), 0.48, 0.8);
  MixInto(out, Horn(466.0, 587.0, 0.12), 1.35, 0.45);
  MixInto(out, Horn(466.0, 587.0, 0.12), 1.53, 0.45);
  Reverb(out, 0.5, 0.2, 0.2);
  Fit(out, length, 0.3);
  return out;
}

// A bird's chirp sweeping from f0 to f1.
Buffer Chirp(double f0, double f1, double length) {
  return Glide(
      length, [=](double t) { return ExpRamp(t, 0.0, length, f0, f1); },
      [=](double t) { return std::sin(kPi * std::min(1.0, t / length)); }, 0.08);
}

// Nature: wind in the trees and birdsong.
Buffer Nature() {
  const double length = 2.6;
  Buffer out = ShapedNoise(
      length, 321, [](Biquad& f, double t) { f.BandPass(500.0 + 350.0 * std::sin(kPi * t / 2.6), 2.5); },
      [](double t) { return 1.5 * Ramp(t, 0.0, 0.6, 0.1, 1.0) * Ramp(t, 1.2, 2.6, 1.0, 0.4); });
  MixInto(out, Chirp(3000.0, 4600.0, 0.07), 0.25, 0.3);
  MixInto(out, Chirp(3200.0, 4800.0, 0.07), 0.36, 0.3);
  // This trill is seven falling chirps of 45 ms, 60 ms apart, starting at 0.85 s.
  for (int i = 0; i < 7; ++i) MixInto(out, Chirp(4200.0, 3400.0, 0.045), 0.85 + 0.06 * i, 0.28);
  MixInto(out, Chirp(3800.0, 2900.0, 0.18), 1.65, 0.3);
  MixInto(out, Chirp(2900.0, 3700.0, 0.22), 1.88, 0.3);
  Reverb(out, 0.5, 0.2, 0.2);
  Fit(out, length, 0.3);
  return out;
}

// A frame drum: "doum" is the low centre stroke, "tek" the rim.
Buffer FrameDrum(bool doum, std::uint32_t seed) {
  // A doum is a thump falling from 120 Hz to 80 Hz with a faint 700 Hz tick. A tek is 0.1 s of
  // noise at 3 kHz plus a 1.1 kHz tick and uses seeds seed and seed + 1.
  if (doum) {
    Buffer b = Glide(
        0.35, [](double t) { return ExpRamp(t, 0.0, 0.08, 120.0, 80.0); }, [](double t) { return DecayEnv(t, 0.002, 0.12); });
    MixInto(b, WoodTick(700.0, seed), 0.0, 0.15);
    return b;
  }
  Buffer b = ShapedNoise(
      0.1, seed, [](Biquad& f, double) { f.BandPass(3000.0, 1.2); }, [](double t) { return DecayEnv(t, 0.0005, 0.02); });
  MixInto(b, WoodTick(1100.0, seed + 1), 0.0, 0.4);
  return b;
}

// Egypt: a plucked oud-like phrase in the Hijaz mode over a frame drum.
Buffer Egypt() {
  Buffer out;
  // D Eb F# G A Bb C D
  struct Note {
    double at, note, length;
  };
  // The phrase climbs from D (62) to Bb (70) and back, mostly 0.14 s apart, and ends on a 1.0 s D
  // at 1.7 s.
  const Note phrase[] = {{0.0, 62, 0.3},  {0.14, 63, 0.3},  {0.28, 66, 0.3}, {0.42, 67, 0.3},
                         {0.56, 69, 0.5}, {0.84, 70, 0.3},  {0.98, 69, 0.4}, {1.2, 67, 0.3},
                         {1.34, 66, 0.3}, {1.48, 63, 0.35}, {1.7, 62, 1.0}};
  for (std::size_t i = 0; i < std::size(phrase); ++i) {
    // Each pluck is rendered 0.4 s longer than its listed length, so it rings under the next note.
    MixInto(out, Pluck(Hz(phrase[i].note), phrase[i].length + 0.4, 0.55, 401 + static_cast<std::uint32_t>(i)),
            phrase[i].at, 0.6);
  }
  // A drone on note 50 (≈ 146.8 Hz), an octave below the phrase's first note, is struck again at
  // 1.7 s.
  MixInto(out, Pluck(Hz(50), 2.0, 0.4, 420), 0.0, 0.4);
  MixInto(out, Pluck(Hz(50), 1.0, 0.4, 421), 1.7, 0.45);
  const double beats[] = {0.0, 0.42, 0.56, 0.84, 1.26, 1.4, 1.7};
  const bool doum[] = {true, false, false, true, false, false, true};
  // The doum strokes at 0, 0.84 and 1.7 s are mixed at 0.6, and the tek strokes at 0.25.
  for (int i = 0; i < 7; ++i) MixInto(out, FrameDrum(doum[i], 430 + i), beats[i], doum[i] ? 0.6 : 0.25);
  Reverb(out, 0.55, 0.25, 0.4);
  Fit(out, 2.7, 0.35);
  return out;
}

// A gull's cry, "kee-ow".
Buffer Gull(double scale) {
  return Glide(
      0.4,
      [=](double t) { return scale * (t < 0.1 ? Ramp(t, 0.0, 0.1, 1700.0, 2300.0) : ExpRamp(t, 0.1, 0.4, 2300.0, 1300.0)); },
      [](double t) { return (0.75 + 0.25 * std::sin(kTwoPi * 45.0 * t)) * Ramp(t, 0.0, 0.03, 0.0, 1.0) * Ramp(t, 0.25, 0.4, 1.0, 0.0); },
      0.35, 0.15);
}

// Ocean: waves rolling in and out, and gulls.
Buffer Ocean() {
  const double length = 2.8;
  // Each wave is 0 outside [start, end], rises quadratically to 1 at peak, then decays with time
  // constant 0.35 × (end − peak). For (0, 0.9, 2.2) that constant is 0.455 s, and the wave is
  // about 0.14 at 1.8 s.
  auto wave = [](double t, double start, double peak, double end) {
    if (t < start || t > end) return 0.0;
    return t < peak ? std::pow((t - start) / (peak - start), 2.0) : std::exp(-(t - peak) / ((end - peak) * 0.35));
  };
  Buffer out = ShapedNoise(
      length, 501,
      [&](Biquad& f, double t) { f.LowPass(400.0 + 2200.0 * std::max(wave(t, 0.0, 0.9, 2.2), wave(t, 1.3, 2.1, 3.5)), 0.7); },
      [&](double t) { return 0.15 + wave(t, 0.0, 0.9, 2.2) + 0.8 * wave(t, 1.3, 2.1, 3.5); });
  MixInto(out, Gull(1.0), 0.35, 0.22);
  MixInto(out, Gull(1.08), 0.8, 0.16);
  MixInto(out, Gull(0.95), 1.85, 0.2);
  Reverb(out, 0.5, 0.2, 0.1);
  Fit(out, length, 0.4);
  return out;
}

// History: a herald's call on natural trumpets with a drum roll.
Buffer History() {
  Buffer out;
  struct Note {
    double at, note, length;
  };
  const Note call[] = {{0.0, 67, 0.22},  {0.25, 72, 0.12}, {0.39, 72, 0.12}, {0.53, 72, 0.22}, {0.78, 76, 0.22},
                       {1.03, 72, 0.12}, {1.17, 76, 0.12}, {1.31, 79, 0.9}};
  for (const auto& n : call) {
    MixInto(out, Brass(Hz(n.note), n.length, 1.3, 0.002), n.at, 0.7);
    // The lower trumpet sits 5 semitones under each note, except under 76, where it sits 4 below
    // on 72.
    MixInto(out, Brass(Hz(n.note - (n.note == 76 ? 4 : 5)), n.length, 1.0, 0.002), n.at, 0.4);
  }
  // The snare roll has 24 strokes 50 ms apart, from 0.02 s to 1.17 s, with gain rising from 0.12
  // to about 0.40. It ends just before the timpani and cymbal at 1.31 s.
  for (int i = 0; i < 24; ++i) MixInto(out, Snare(0.1, 601 + i, 0.04), 0.02 + 0.05 * i, 0.12 + 0.012 * i);
  MixInto(out, Timpani(Hz(36), 1.0, 640), 1.31, 0.9);
  MixInto(out, Cymbal(1.0, 0.45, 641), 1.31, 0.25);
  Reverb(out, 0.7, 0.3, 0.5);
  Fit(out, 2.5, 0.35);
  return out;
}

// A whistled note sliding in from below, with breath.
Buffer Whistle(double from, double to, double length, std::uint32_t seed) {
  Buffer tone = Glide(
      length,
      [=](double t) { return ExpRamp(t, 0.0, 0.08, from, to) * (1.0 + 0.008 * std::sin(kTwoPi * 5.5 * t) * Ramp(t, 0.1, 0.3, 0.0, 1.0)); },
      [=](double t) { return AdsrEnv(t, 0.04, 0.1, 0.8, length, 0.08); }, 0.05);
  // The breath is noise band-passed narrowly at to, following the tone's ADSR at half level.
  MixInto(tone, ShapedNoise(
                    length, seed, [=](Biquad& f, double) { f.BandPass(to, 6.0); },
                    [=](double t) { return 0.5 * AdsrEnv(t, 0.04, 0.1, 0.8, length, 0.08); }),
          0.0, 1.0);
  return tone;
}

// Western: a lonesome whistle over a harmonica chord and a trotting horse.
Buffer Western() {
  Buffer out;
  // The whistle slides up 76→81 and 81→88, then steps down through 86 and 85 to a held 81 at 1.66
  // s.
  MixInto(out, Whistle(Hz(76), Hz(81), 0.5, 701), 0.0, 0.5);
  MixInto(out, Whistle(Hz(81), Hz(88), 0.7, 702), 0.5, 0.5);
  MixInto(out, Whistle(Hz(88), Hz(86), 0.22, 703), 1.22, 0.5);
  MixInto(out, Whistle(Hz(86), Hz(85), 0.22, 704), 1.44, 0.5);
  MixInto(out, Whistle(Hz(85), Hz(81), 0.9, 705), 1.66, 0.5);
  // Harmonica: reedy narrow pulses with a hand tremolo.
  for (double note : {57.0, 61.0, 64.0}) {
    // Each chord note (57, 61, 64) builds its own reed and filter inside the loop, so the three
    // tones share no state.
    Osc reed(Osc::Shape::Square, 0.2);
    Biquad body;
    body.BandPass(1400.0, 0.8);
    MixInto(out, Render(2.5, [&](double t) {
              // The tremolo moves the level between 0.5 and 1.0 at 5 Hz.
              const double trem = 0.75 + 0.25 * std::sin(kTwoPi * 5.0 * t);
              return body.Process(reed.Next(Hz(note))) * trem * AdsrEnv(t, 0.15, 0.3, 0.7, 2.5, 0.5);
            }),
            0.0, 0.12);
  }
  for (int i = 0; i < 7; ++i) {
    // The hoofbeats are seven pairs, one every 0.34 s: a 900 Hz tick, then a 760 Hz tick 0.1 s
    // later.
    const double at = 0.05 + 0.34 * i;
    MixInto(out, WoodTick(900.0, 710 + i), at, 0.35);
    MixInto(out, WoodTick(760.0, 720 + i), at + 0.1, 0.3);
  }
  Reverb(out, 0.6, 0.25, 0.3);
  Fit(out, 2.6, 0.3);
  return out;
}

// Myths: a gong under a wordless choir.
Buffer Myth() {
  const double length = 3.0;
  // A 110 Hz gong is built from eight inharmonic partials whose decays shorten from 1.6 s to 0.3
  // s. A 0.1 s low noise thump is added at its start.
  Buffer out = Bell(110.0, length,
                    {{1.0, 1.0, 1.6}, {1.48, 0.9, 1.3}, {2.09, 0.8, 1.1}, {2.76, 0.7, 0.9}, {3.91, 0.6, 0.7},
                     {5.43, 0.45, 0.5}, {6.8, 0.35, 0.4}, {8.9, 0.2, 0.3}},
                    0.015);
  MixInto(out, ShapedNoise(
                   0.1, 801, [](Biquad& f, double) { f.LowPass(600.0, 0.8); },
                   [](double t) { return DecayEnv(t, 0.001, 0.02); }),
          0.0, 0.6);
  // Four notes are each sung by two voices 0.3% apart, eight voices in all. They enter at 0.25 s
  // and swell in over 0.8 s.
  for (double note : {62.0, 69.0, 74.0, 77.0}) {
    for (double detune : {0.997, 1.003}) {
      const double f = Hz(note) * detune;
      MixInto(out, Voice(
                       2.6, [=](double) { return f; },
                       [](double t) { return Ramp(t, 0.0, 0.8, 0.0, 1.0) * Ramp(t, 1.8, 2.6, 1.0, 0.0); },
                       {FixedFormant(800.0, 4.0, 1.0), FixedFormant(1150.0, 5.0, 0.6), FixedFormant(2900.0, 8.0, 0.2)},
                       0.006, 5.0 + 0.3 * note / 12.0),
              0.25, 0.3);
    }
  }
  Reverb(out, 0.9, 0.35, 0.6);
  Fit(out, length, 0.5);
  return out;
}

// Modern times: computer beeps, a data chirp and a confirming double beep.
Buffer Tech() {
  Buffer out;
  // Twelve beeps play an octave below the table (seq − 12), 80 ms apart. The last ends by 0.94 s,
  // before the data chirp at 1.0 s.
  const double seq[] = {84, 91, 88, 96, 86, 93, 89, 98, 91, 100, 96, 103};
  for (int i = 0; i < 12; ++i) {
    Osc beep(Osc::Shape::Square);
    Biquad soft;
    soft.LowPass(6000.0, 0.7);
    const double f = Hz(seq[i] - 12);
    MixInto(out, Render(0.06, [&](double t) { return soft.Process(beep.Next(f)) * AdsrEnv(t, 0.003, 0.01, 0.8, 0.06, 0.01); }),
            0.08 * i, 0.35);
  }
  MixInto(out, Glide(
                   0.3, [](double t) { return 400.0 + 2600.0 * std::fabs(std::sin(kPi * 5.0 * t)); },
                   [](double t) { return AdsrEnv(t, 0.01, 0.05, 0.7, 0.3, 0.03); }, 0.3),
          1.0, 0.35);
  for (double at : {1.4, 1.52}) {
    Osc beep(Osc::Shape::Square);
    // The at < 1.5 test gives 1760 Hz at 1.4 s and 2637 Hz at 1.52 s.
    const double f = at < 1.5 ? 1760.0 : 2637.0;
    MixInto(out, Render(0.09, [&](double t) { return beep.Next(f) * AdsrEnv(t, 0.003, 0.01, 0.8, 0.09, 0.01); }), at, 0.25);
  }
  Reverb(out, 0.3, 0.15, 0.1);
  Fit(out, 1.8, 0.1);
  return out;
}

// A referee's pea whistle: the pea makes the tone warble.
Buffer RefereeWhistle(double length, std::uint32_t seed) {
  Rng rng(seed);
  double wobble = 0.0, target = 0.0;
  Buffer tone = Glide(
      length,
      [&](double t) {
        // target is redrawn every 500 samples, and wobble moves 2% of the way toward it each
        // sample, scaled by 180 Hz around 2.9 kHz. A 38 Hz trill adds ±120 Hz and also pulses the
        // level.
        if (static_cast<int>(t * kRate) % 500 == 0) target = rng.Bipolar();
        wobble += (target - wobble) * 0.02;
        return 2900.0 + 180.0 * wobble + 120.0 * std::sin(kTwoPi * 38.0 * t);
      },
      [=](double t) { return AdsrEnv(t, 0.01, 0.03, 0.85, length, 0.03) * (0.8 + 0.2 * std::sin(kTwoPi * 38.0 * t)); }, 0.1);
  MixInto(tone, ShapedNoise(
                    length, seed + 1, [](Biquad& f, double) { f.BandPass(2900.0, 3.0); },
                    [=](double t) { return 0.6 * AdsrEnv(t, 0.01, 0.03, 0.85, length, 0.03); }),
          0.0, 1.0);
  return tone;
}

// Sports: the referee's whistle and the crowd's cheer.
Buffer Sports() {
  const double length = 2.6;
  Buffer out;
  // The whistles go short, short, long. Each whistle also uses seed + 1 internally, so the seeds
  // step by two.
  MixInto(out, RefereeWhistle(0.14, 901), 0.03, 0.5);
  MixInto(out, RefereeWhistle(0.14, 903), 0.25, 0.5);
  MixInto(out, RefereeWhistle(0.55, 905), 0.47, 0.5);
  Rng rng(910);
  auto swell = [](double t) { return Ramp(t, 0.0, 0.5, 0.0, 1.0) * Ramp(t, 1.2, 1.8, 1.0, 0.6); };
  // Thirty-six voices draw a random pitch, two formants and a pitch rise of 2–25% over 0.6 s. All
  // start between 0.8 and 0.9 s and share swell.
  for (int i = 0; i < 36; ++i) {
    const double pitch = rng.Range(170.0, 420.0);
    const double f1 = rng.Range(650.0, 850.0);
    const double f2 = rng.Range(1100.0, 1800.0);
    const double rise = rng.Range(1.02, 1.25);
    MixInto(out, Voice(
                     1.8, [=](double t) { return pitch * Ramp(t, 0.0, 0.6, 1.0, rise); }, swell,
                     {FixedFormant(f1, 4.0, 1.0), FixedFormant(f2, 5.0, 0.5), FixedFormant(2700.0, 6.0, 0.15)},
                     rng.Range(0.005, 0.02), rng.Range(4.0, 7.0)),
            0.8 + rng.Range(0.0, 0.1), 0.06);
  }
  // A noise band with the same swell fills in under the voices.
  MixInto(out, ShapedNoise(
                   1.8, 920, [](Biquad& f, double) { f.BandPass(1200.0, 0.8); }, swell),
          0.8, 0.1);
  Reverb(out, 0.6, 0.25, 0.2);
  Fit(out, length, 0.4);
  return out;
}

// A hammer on the anvil: a bright clang and the hammer's bounce.
Buffer Anvil(double frequency, double gain, std::uint32_t seed) {
  // There are five inharmonic partials, and both the strike and the bounce use them.
  const std::vector<Partial> partials = {{1.0, 1.0, 0.45}, {2.41, 0.7, 0.32}, {3.87, 0.5, 0.22},
                                         {5.3, 0.35, 0.15}, {7.1, 0.2, 0.1}};
  Buffer out = Bell(frequency, 0.9, partials, 0.0005);
  MixInto(out, ShapedNoise(
                   0.03, seed, [](Biquad& f, double) { f.HighPass(2500.0, 0.7); },
                   [](double t) { return DecayEnv(t, 0.0003, 0.004); }),
          0.0, 1.0);
  // The bounce is a shorter second strike, 70 ms later, at a quarter of the level.
  MixInto(out, Bell(frequency, 0.5, partials, 0.0005), 0.07, 0.25);
  // gain scales the whole mixed strike in place, after every layer has been added.
  for (auto& s : out) s *= static_cast<float>(gain);
  return out;
}

// Working people: hammer and anvil at the forge.
Buffer Work() {
  Buffer out;
  // Three even blows come 0.36 s apart, then two lighter, higher ones at 1.02 and 1.17 s, then the
  // loudest and lowest at 1.5 s.
  const double hits[] = {0.0, 0.36, 0.72, 1.02, 1.17, 1.5};
  const double pitch[] = {1180.0, 1180.0, 1180.0, 1250.0, 1250.0, 1120.0};
  const double gain[] = {0.8, 0.75, 0.8, 0.6, 0.6, 1.0};
  for (int i = 0; i < 6; ++i) MixInto(out, Anvil(pitch[i], gain[i], 1001 + i), hits[i], 0.4);
  Reverb(out, 0.45, 0.22, 0.3);
  Fit(out, 2.3, 0.3);
  return out;
}

// Places: a bouncy world-travel jingle on marimba with a plucked bass.
Buffer Places() {
  Buffer out;
  struct Note {
    double at, note;
  };
  const Note tune[] = {{0.0, 72},  {0.14, 77}, {0.28, 81}, {0.42, 84}, {0.7, 82},
                       {0.84, 79}, {0.98, 76}, {1.12, 77}, {1.26, 81}, {1.4, 89}};
  // Ten marimba notes play mostly 0.14 s apart. The final 89 at 1.4 s is joined by 84 and 81 to
  // make a chord.
  for (const auto& n : tune) MixInto(out, Mallet(Hz(n.note), 0.9), n.at, 0.5);
  MixInto(out, Mallet(Hz(84), 0.9), 1.4, 0.3);
  MixInto(out, Mallet(Hz(81), 0.9), 1.4, 0.3);
  const Note bass[] = {{0.0, 41}, {0.42, 48}, {0.7, 48}, {1.12, 41}, {1.4, 41}};
  for (std::size_t i = 0; i < std::size(bass); ++i) {
    // Bass plucks on 41 and 48 sit under the tune, each with its own seed 1101 + i.
    MixInto(out, Pluck(Hz(bass[i].note), 0.8, 0.15, 1101 + static_cast<std::uint32_t>(i)), bass[i].at, 0.6);
  }
  // Eleven soft ticks every 0.14 s alternate between 1900 Hz for even i and 2600 Hz for odd i.
  for (int i = 0; i < 11; ++i) MixInto(out, WoodTick(i % 2 ? 2600.0 : 1900.0, 1120 + i), 0.14 * i, 0.12);
  Reverb(out, 0.5, 0.22, 0.4);
  Fit(out, 2.4, 0.35);
  return out;
}

// Pairs an output file name with the function that renders it.
struct SoundEntry {
  std::string_view name;
  Buffer (*make)();
};

// There are 35 entries, listed in the order SoundNames returns them. The names mix cases, such as
// pellimar.wav and Title.wav, but MakeSound matches them ignoring case.
const SoundEntry kSounds[] = {
    {"pellimar.wav", Pellimar}, {"Title.wav", Title},     {"Radio.wav", Radio},     {"level.wav", Level},
    {"Click.wav", Click},       {"TopTen.wav", TopTen},   {"Rotate.wav", Rotate},   {"Wild2.wav", Wild2},
    {"BoxHit.wav", BoxHit},     {"Pbomb.wav", Pbomb},     {"Sbomb.wav", Sbomb},     {"Glass.wav", Glass},
    {"Wild.wav", Wild},         {"Lava.wav", Lava},       {"Eraser.wav", Eraser},   {"Pbomb2.wav", Pbomb2},
    {"Sbomb2.wav", Sbomb2},     {"Glass2.wav", Glass2},   {"Lava2.wav", Lava2},     {"Eraser2.wav", Eraser2},
    {"ClearBox.wav", ClearBox}, {"Over.wav", Over},       {"level2.wav", Level2},   {"Animals.wav", Animals},
    {"City.wav", City},         {"Nature.wav", Nature},   {"Egypt.wav", Egypt},     {"Ocean.wav", Ocean},
    {"History.wav", History},   {"Western.wav", Western}, {"Myth.wav", Myth},       {"Tech.wav", Tech},
    {"Sports.wav", Sports},     {"Work.wav", Work},       {"Places.wav", Places},
};

// MakeSound's lookup uses this case-insensitive comparison.
bool SameNoCase(std::string_view a, std::string_view b) { return EqualNoCase(a, b); }

}  // namespace

const std::vector<std::string_view>& SoundNames() {
  // The list is built once, on the first call, and C++11 and later make this static initialisation
  // thread-safe. The views point at string literals, so they remain valid for the whole run.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const auto& s : kSounds) v.push_back(s.name);
    return v;
  }();
  return names;
}

Buffer MakeSound(std::string_view fileName) {
  for (const auto& s : kSounds) {
    // The search is linear, and the first entry whose name matches ignoring case wins, so
    // "TITLE.WAV" builds Title.
    if (SameNoCase(s.name, fileName)) {
      Buffer b = s.make();
      // Finish is applied here, after each cue's own mixing and Fit, so only sounds built through
      // MakeSound receive it.
      Finish(b, -1.5, -16.0);
      return b;
    }
  }
  // An unknown name gives an empty Buffer, and callers can detect that empty result.
  return {};
}

}  // namespace tavro::media
