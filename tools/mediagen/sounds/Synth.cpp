/*
 * A small deterministic synthesis kit: generators (oscillators, the seeded noise source, a plucked
 * string, FM and bell tones, a formant voice and a brass tone) each render a whole Buffer at
 * kRate, and effects and finishing then change that Buffer in place. Each generator drives the
 * shared building blocks (Osc, Biquad, OnePole and the envelope functions) once per sample from
 * the time t = n / kRate. Filters and oscillators keep their state between Process or Next calls,
 * so each sound builds fresh ones. A sound is usually finished with Finish, which needs the full
 * buffer because it measures the peak and RMS over all of it.
 */
#include "tools/mediagen/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavro::media::synth {

// Negative durations give zero samples; for example 0.5 s becomes 22050 samples.
int Samples(double seconds) { return static_cast<int>(std::lround(std::max(0.0, seconds) * kRate)); }

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(Samples(seconds)), 0.0f); }

// Xorshift steps on the 32-bit state; a zero state would stay zero forever, which the constructor
// prevents by replacing a zero seed.
std::uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Keeps the top 24 bits and scales them by 2^-24, so the result has 2^24 even steps in [0, 1).
double Rng::Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

// `t` is the phase in cycles and `dt` the phase step per sample; the correction is non-zero only
// within one step either side of the wrap at phase 0/1, where it smooths the jump to cut aliasing.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Osc::Next(double frequency) {
  // Limiting the step to 0.45 cycles per sample keeps the BLEP windows apart; a negative frequency
  // gives a step of zero and holds the phase.
  const double dt = std::clamp(frequency / kRate, 0.0, 0.45);
  double value = 0.0;
  switch (shape_) {
    case Shape::Sine:
      value = std::sin(kTwoPi * phase_);
      break;
    case Shape::Saw:
      value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    // The pulse has two jumps, up at phase 0 and down at phase `width_`, so the second BLEP is
    // taken on the phase shifted to put the falling edge at the wrap.
    case Shape::Square: {
      value = phase_ < width_ ? 1.0 : -1.0;
      value += PolyBlep(phase_, dt);
      double shifted = phase_ + 1.0 - width_;
      if (shifted >= 1.0) shifted -= 1.0;
      value -= PolyBlep(shifted, dt);
      break;
    }
    case Shape::Triangle:
      // Its harmonics fall fast enough that aliasing stays inaudible.
      value = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

// Divides everything by a0 once, so Process needs no division and a0 is not stored.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::LowPass(double frequency, double q) {
  // The centre is clamped to 10 Hz..0.45 × kRate; w is radians per sample, for example 1000 Hz
  // gives about 0.1425.
  const double w = kTwoPi * std::clamp(frequency, 10.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double frequency, double q) {
  const double w = kTwoPi * std::clamp(frequency, 10.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(double frequency, double q) {
  const double w = kTwoPi * std::clamp(frequency, 10.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Direct form I; the past inputs and outputs survive coefficient changes, so a per-sample sweep
// does not restart the filter.
double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void OnePole::LowPass(double frequency) {
  // For 3500 Hz this gives a ≈ 1 − e^−0.499 ≈ 0.39; the default a_ of 1 passes the input
  // unchanged.
  a_ = 1.0 - std::exp(-kTwoPi * std::clamp(frequency, 1.0, kRate * 0.45) / kRate);
}

// A zero attack is safe: the t < attack test never holds for t ≥ 0. After one decayTime the level
// is 1/e, about 0.37.
double DecayEnv(double t, double attack, double decayTime) {
  if (t < 0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decayTime);
}

double AdsrEnv(double t, double attack, double decay, double sustain, double length, double release) {
  if (t < 0) return 0.0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  // The release ends exactly at `length`, starting from the level the held curve had reached
  // there; the t ≥ length test comes before the division, so a zero release never divides by zero.
  const double releaseStart = std::max(0.0, length - release);
  if (t < releaseStart) return held(t);
  const double level = held(releaseStart);
  if (t >= length) return 0.0;
  return level * (1.0 - (t - releaseStart) / release);
}

// When t0 equals t1 the first two tests cover every t, so there is no division by zero.
double Ramp(double t, double t0, double t1, double v0, double v1) {
  if (t <= t0) return v0;
  if (t >= t1) return v1;
  return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

double ExpRamp(double t, double t0, double t1, double v0, double v1) {
  if (t <= t0) return v0;
  if (t >= t1) return v1;
  // Geometric interpolation: from 100 to 400, halfway gives 200.
  return v0 * std::pow(v1 / v0, (t - t0) / (t1 - t0));
}

void MixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain) {
  const std::size_t start = static_cast<std::size_t>(Samples(atSeconds));
  // The destination is zero-filled up to the end of the mixed part; a negative start is treated as
  // zero.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

Buffer Render(double length, const std::function<double(double)>& fn) {
  Buffer out(static_cast<std::size_t>(Samples(length)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(fn(static_cast<double>(i) / kRate));
  return out;
}

Buffer Pluck(double frequency, double length, double brightness, std::uint32_t seed) {
  // The loop delay is the integer line `n` plus the fractional part `d`, with 0.5 taken off for
  // the half-sample delay of the averaging filter. At 440 Hz the period is 100.227 samples, n =
  // 99, d ≈ 0.727 and c ≈ 0.158.
  const double period = static_cast<double>(kRate) / frequency;
  const int n = std::max(2, static_cast<int>(std::floor(period - 0.5)));
  const double d = std::clamp(period - n - 0.5, 0.05, 0.95);
  const double c = (1.0 - d) / (1.0 + d);  // all-pass tuning of the fractional part
  Rng rng(seed);
  std::vector<double> line(static_cast<std::size_t>(n));
  OnePole tone;
  tone.LowPass(200.0 + brightness * 9000.0);
  for (auto& v : line) v = tone.Process(rng.Bipolar());
  double mean = 0.0;
  for (double v : line) mean += v;
  mean /= n;
  // Removing the mean keeps a constant offset out of the loop, where it would otherwise decay only
  // slowly.
  for (auto& v : line) v -= mean;

  Buffer out(static_cast<std::size_t>(Samples(length)));
  // Brightness 0 loses 0.4 % per pass and brightness 1 only 0.05 %, so bright strings ring longer.
  const double loss = 0.996 + 0.0035 * brightness;
  double prev = 0.0, apX = 0.0, apY = 0.0;
  std::size_t idx = 0;
  for (auto& s : out) {
    // The output is the stored value before it is replaced by the averaged, all-passed value for
    // the next period.
    const double v = line[idx];
    const double avg = 0.5 * (v + prev) * loss;
    prev = v;
    const double ap = c * avg + apX - c * apY;
    apX = avg;
    apY = ap;
    line[idx] = ap;
    idx = (idx + 1) % line.size();
    s = static_cast<float>(v);
  }
  return out;
}

Buffer FmTone(double frequency, double length, double ratio, double index, double decay, double indexDecay) {
  return Render(length, [=](double t) {
    const double env = DecayEnv(t, 0.002, decay);
    // The modulation index falls with time constant `indexDecay`, so the tone starts bright and
    // settles towards a sine.
    const double idx = index * std::exp(-t / indexDecay);
    return env * std::sin(kTwoPi * frequency * t + idx * std::sin(kTwoPi * frequency * ratio * t));
  });
}

Buffer Bell(double frequency, double length, const std::vector<Partial>& partials, double attack) {
  return Render(length, [&](double t) {
    double v = 0.0;
    for (const auto& p : partials) {
      const double f = frequency * p.ratio;
      // Partials at or above 0.45 × kRate are dropped rather than allowed to alias.
      if (f >= kRate * 0.45) continue;
      v += p.amplitude * DecayEnv(t, attack, p.decay) * std::sin(kTwoPi * f * t);
    }
    return v;
  });
}

Formant FixedFormant(double frequency, double q, double gain) {
  return {[frequency](double) { return frequency; }, q, gain};
}

Buffer Voice(double length, const std::function<double(double)>& pitch,
             const std::function<double(double)>& amplitude, const std::vector<Formant>& formants,
             double vibratoDepth, double vibratoRate) {
  Osc source(Osc::Shape::Saw);
  std::vector<Biquad> filters(formants.size());
  Biquad body;
  body.LowPass(4000.0, 0.7);
  Buffer out(static_cast<std::size_t>(Samples(length)));
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kRate;
    // Formant centres are recomputed every 32 samples (about 0.73 ms) rather than every sample.
    if (n % 32 == 0) {
      for (std::size_t i = 0; i < formants.size(); ++i) filters[i].BandPass(formants[i].frequency(t), formants[i].q);
    }
    // Vibrato scales the pitch: a depth of 0.01 swings it by ±1 %.
    const double vib = 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoRate * t);
    const double x = source.Next(pitch(t) * vib);
    double y = 0.0;
    for (std::size_t i = 0; i < formants.size(); ++i) y += formants[i].gain * filters[i].Process(x);
    out[n] = static_cast<float>(body.Process(y) * amplitude(t));
  }
  return out;
}

Buffer Brass(double frequency, double length, double brightness, double detune) {
  Osc a(Osc::Shape::Saw), b(Osc::Shape::Saw);
  // Starting the second saw part-way through its cycle keeps the two from starting in phase.
  b.Reset(0.37);
  Biquad filter;
  Buffer out(static_cast<std::size_t>(Samples(length)));
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kRate;
    const double env = AdsrEnv(t, 0.035, 0.12, 0.75, length, std::min(0.09, length * 0.4));
    // The vibrato fades in between 0.15 s and 0.4 s, so the attack stays steady.
    const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * Ramp(t, 0.15, 0.4, 0.0, 1.0);
    const double x = 0.5 * (a.Next(frequency * vib * (1 + detune)) + b.Next(frequency * vib * (1 - detune)));
    // The cutoff follows the envelope: at 200 Hz with brightness 1 it moves from 240 Hz at silence
    // to 1640 Hz at full level.
    filter.LowPass(frequency * (1.2 + 7.0 * brightness * env), 0.9);
    out[n] = static_cast<float>(filter.Process(x) * env);
  }
  return out;
}

namespace {

// Feedback comb with damping, the body of the room.
class Comb {
public:
  explicit Comb(int size) : line_(static_cast<std::size_t>(size), 0.0) {}
  // The fed-back signal passes through a one-pole low pass (`store_`), so high frequencies die
  // away faster in the tail; damp 0 turns this off.
  double Process(double x, double feedback, double damp) {
    const double y = line_[idx_];
    store_ = y * (1.0 - damp) + store_ * damp;
    line_[idx_] = x + store_ * feedback;
    idx_ = (idx_ + 1) % line_.size();
    return y;
  }
private:
  std::vector<double> line_;
  std::size_t idx_ = 0;
  double store_ = 0.0;
};

class AllPass {
public:
  explicit AllPass(int size) : line_(static_cast<std::size_t>(size), 0.0) {}
  // All-pass stage with a fixed 0.5 feedback, which spreads echoes in time without colouring the
  // steady tone.
  double Process(double x) {
    const double b = line_[idx_];
    const double y = -x + b;
    line_[idx_] = x + b * 0.5;
    idx_ = (idx_ + 1) % line_.size();
    return y;
  }
private:
  std::vector<double> line_;
  std::size_t idx_ = 0;
};

}  // namespace

void Reverb(Buffer& buffer, double roomSize, double wet, double tailSeconds) {
  // The buffer is extended first so the tail rings out into silence rather than being cut.
  buffer.resize(buffer.size() + static_cast<std::size_t>(Samples(tailSeconds)), 0.0f);
  static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};
  std::vector<Comb> combs;
  for (int size : kCombs) combs.emplace_back(size);
  std::vector<AllPass> allPasses;
  for (int size : kAllPasses) allPasses.emplace_back(size);
  // Feedback runs from 0.7 for roomSize 0 to 0.98 for roomSize 1; values outside 0..1 are clamped.
  const double feedback = 0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0);
  for (auto& s : buffer) {
    // Eight parallel combs feed four all-passes in series. The input is scaled down by 0.015 to
    // keep the summed combs from overloading, and the wet output is scaled up by 3 to make up for
    // it.
    const double in = s * 0.015;
    double y = 0.0;
    for (auto& c : combs) y += c.Process(in, feedback, 0.25);
    for (auto& a : allPasses) y = a.Process(y);
    s = static_cast<float>(s * (1.0 - 0.5 * wet) + y * wet * 3.0);
  }
}

void Echo(Buffer& buffer, double delaySeconds, double feedback, double wet, double tailSeconds) {
  buffer.resize(buffer.size() + static_cast<std::size_t>(Samples(tailSeconds)), 0.0f);
  const std::size_t delay = static_cast<std::size_t>(std::max(1, Samples(delaySeconds)));
  std::vector<double> echoes(buffer.size(), 0.0);
  OnePole tone;
  tone.LowPass(3500.0);
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    // Reads the original samples, since `buffer` is written only in the second loop. Each repeat
    // is the delayed dry signal plus `feedback` times the previous repeat, darkened by the 3500 Hz
    // low pass; with feedback 0.5 each repeat is about half the one before.
    const double back = i >= delay ? tone.Process(buffer[i - delay] + echoes[i - delay] * feedback) : 0.0;
    echoes[i] = back;
  }
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<float>(buffer[i] + wet * echoes[i]);
}

void Fit(Buffer& buffer, double length, double fade) {
  const std::size_t n = static_cast<std::size_t>(Samples(length));
  if (buffer.size() > n) {
    buffer.resize(n);
    // The fade is linear and ends at zero on the last kept sample. Padding adds zeros and never
    // fades.
    const std::size_t f = std::min(n, static_cast<std::size_t>(Samples(fade)));
    for (std::size_t i = 0; i < f; ++i) buffer[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / f);
  } else {
    buffer.resize(n, 0.0f);
  }
}

void Finish(Buffer& buffer, double peakDb, double maxRmsDb, double fadeIn, double fadeOut) {
  if (buffer.empty()) return;
  // DC blocker, then the remaining mean.
  double x1 = 0.0, y1 = 0.0;
  // One-pole DC blocker with its corner near 12 Hz: r ≈ 0.99829.
  const double r = 1.0 - kTwoPi * 12.0 / kRate;
  for (auto& s : buffer) {
    const double y = s - x1 + r * y1;
    x1 = s;
    y1 = y;
    s = static_cast<float>(y);
  }
  double mean = 0.0;
  for (float s : buffer) mean += s;
  mean /= static_cast<double>(buffer.size());
  for (auto& s : buffer) s = static_cast<float>(s - mean);

  // Fades run before the level is measured, so the gain is based on the final shape.
  const std::size_t in = std::min(buffer.size(), static_cast<std::size_t>(Samples(fadeIn)));
  const std::size_t out = std::min(buffer.size(), static_cast<std::size_t>(Samples(fadeOut)));
  for (std::size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(static_cast<double>(i) / in);
  for (std::size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / out);

  float peak = 0.0f;
  double squares = 0.0;
  for (float s : buffer) {
    peak = std::max(peak, std::fabs(s));
    squares += static_cast<double>(s) * s;
  }
  // A silent buffer is left alone, which avoids dividing by a zero peak or RMS.
  if (peak <= 0.0f) return;
  const double rms = std::sqrt(squares / static_cast<double>(buffer.size()));
  // The smaller gain wins. With the defaults the targets are a peak of 0.841 and an RMS of 0.178,
  // so a sound with peak 0.5 and RMS 0.2 gets 0.89 from the RMS cap rather than 1.68.
  const double gain = std::min(std::pow(10.0, peakDb / 20.0) / peak, std::pow(10.0, maxRmsDb / 20.0) / rms);
  for (auto& s : buffer) s = static_cast<float>(s * gain);
}

}  // namespace tavro::media::synth
