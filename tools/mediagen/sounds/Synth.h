// Small synthesis kit for the game's sound effects: oscillators, noise,
// filters, envelopes, plucked strings, FM bells and a room reverb.
// Everything is deterministic: noise comes from seeded generators only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tavro::media::synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

// Number of samples in `seconds` (rounded to nearest).
int Samples(double seconds);
// A silent buffer `seconds` long.
Buffer Silence(double seconds);

// Seeded xorshift generator; the same seed always gives the same sounds.
class Rng {
public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next();
  double Uniform();                      // [0, 1)
  double Range(double lo, double hi);    // [lo, hi)
  double Bipolar() { return Uniform() * 2.0 - 1.0; }
private:
  std::uint32_t state_;
};

// Band-limited oscillators, driven by a phase accumulator in cycles.
double PolyBlep(double phase, double increment);
class Osc {
public:
  enum class Shape { Sine, Saw, Square, Triangle };
  explicit Osc(Shape shape, double pulseWidth = 0.5) : shape_(shape), width_(pulseWidth) {}
  double Next(double frequency);  // one sample at `frequency` Hz
  void Reset(double phase = 0.0) { phase_ = phase; }
private:
  Shape shape_;
  double width_;
  double phase_ = 0.0;
};

// RBJ biquad; coefficients may be changed per sample for sweeps.
class Biquad {
public:
  void LowPass(double frequency, double q);
  void HighPass(double frequency, double q);
  void BandPass(double frequency, double q);  // peak gain 1
  double Process(double x);
private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoothing filters.
class OnePole {
public:
  void LowPass(double frequency);
  double Process(double x) { y_ += a_ * (x - y_); return y_; }
private:
  double a_ = 1.0;
  double y_ = 0.0;
};

// Envelopes as functions of time in seconds.
double DecayEnv(double t, double attack, double decayTime);  // fast linear attack, exponential decay (time constant)
double AdsrEnv(double t, double attack, double decay, double sustain, double length, double release);
double Ramp(double t, double t0, double t1, double v0, double v1);    // linear between t0 and t1, held outside
double ExpRamp(double t, double t0, double t1, double v0, double v1); // exponential, v0 and v1 > 0

// Add `src` into `dst` starting at `atSeconds`, scaled; `dst` grows when needed.
void MixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain = 1.0);
// Render `length` seconds of fn(t) into a buffer.
Buffer Render(double length, const std::function<double(double)>& fn);

// Plucked string (Karplus-Strong) at `frequency`, `length` seconds; `brightness` 0..1.
Buffer Pluck(double frequency, double length, double brightness, std::uint32_t seed);
// Two-operator FM tone: carrier ratio 1, modulator at ratio x frequency, index decays with the note.
Buffer FmTone(double frequency, double length, double ratio, double index, double decay, double indexDecay);
// Inharmonic bell/glass/metal: partials (ratio, amplitude, decay time constant).
struct Partial {
  double ratio;
  double amplitude;
  double decay;
};
Buffer Bell(double frequency, double length, const std::vector<Partial>& partials, double attack = 0.001);
// A voice with formants: a band-limited pulse train at pitch(t) through formant band passes
// whose centres may move with time (vowels that open and close).
struct Formant {
  std::function<double(double)> frequency;
  double q;
  double gain;
};
Formant FixedFormant(double frequency, double q, double gain);
Buffer Voice(double length, const std::function<double(double)>& pitch,
             const std::function<double(double)>& amplitude, const std::vector<Formant>& formants,
             double vibratoDepth = 0.0, double vibratoRate = 5.0);
// Brass-like tone: saw waves through a low pass whose cutoff follows the envelope.
Buffer Brass(double frequency, double length, double brightness = 1.0, double detune = 0.003);

// Effects.
void Reverb(Buffer& buffer, double roomSize, double wet, double tailSeconds);
void Echo(Buffer& buffer, double delaySeconds, double feedback, double wet, double tailSeconds);

// Cut or pad to exactly `length` seconds, fading out the last `fade` seconds when cutting.
void Fit(Buffer& buffer, double length, double fade = 0.05);
// Finishing: remove DC, fade the ends, normalise the peak to `peakDb` dBFS, but
// keep dense sounds from standing out: their RMS stays at most `maxRmsDb` dBFS.
void Finish(Buffer& buffer, double peakDb = -1.5, double maxRmsDb = -15.0, double fadeIn = 0.002,
            double fadeOut = 0.012);

}  // namespace tavro::media::synth
