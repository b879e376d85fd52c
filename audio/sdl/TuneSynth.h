#pragma once
// A MIDI tune synthesised in the audio callback's own blocks: one synthesiser
// and its soundfont for the whole run, one piece at a time.
//
// Thread use: the worker loads, plays, pauses and closes; the audio thread
// mixes. The two meet only under the object's lock, held for one block.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace tavro {

// How much work the synthesiser does per sample.
struct SynthSettings {
  double sampleRate = 44100;
  double gain = 0.3;
  bool reverb = false;
  bool chorus = false;
  int polyphony = 256;
  int interpolation = 1;  // FluidSynth's method: 0 none, 1 linear, 4 and 7 finer
  // Only the samples of the instruments a tune asks for are read into memory.
  bool loadSamplesWhenUsed = true;
};

// The game's choice: no reverb or chorus, 64 voices, linear interpolation, and
// the gain that keeps the tunes level with the full-effects rendering they were
// voiced on: about a fifth less synthesis work, with 92% of all seconds within
// 1 dB of before and the same notes. Most tunes never need more than 56 voices;
// the few that ask for more lose only release tails.
SynthSettings GameSynthSettings(double sampleRate);

class TuneSynth {
 public:
  // Null when FluidSynth refuses the settings or the soundfont.
  static std::unique_ptr<TuneSynth> Create(const SynthSettings& settings, const std::filesystem::path& soundFont);
  ~TuneSynth();
  TuneSynth(const TuneSynth&) = delete;
  TuneSynth& operator=(const TuneSynth&) = delete;

  // Puts the piece in place, stopped at its beginning, with every channel reset
  // and every voice silenced. False for bytes that are no MIDI file.
  bool Load(const std::string& midi);
  // Starts the loaded piece, or goes on where Pause held it.
  void Play();
  void Pause();
  // Silences and forgets the piece.
  void Close();

  // The audio thread's block: interleaved 16-bit stereo, `frames` of them,
  // silence when nothing plays. True once, in the block where the piece's last
  // note has died away.
  bool Mix(std::int16_t* out, int frames);
  // Voices sounding now, for measuring.
  int ActiveVoices();

 private:
  TuneSynth() = default;
  void Silence();

  std::mutex lock_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  bool playing_ = false;
};

}  // namespace tavro
