#include "audio/sdl/TuneSynth.h"

#include <fluidsynth.h>

#include <cstring>

namespace tavro {

namespace {

// Dry at this gain, a tune sits level on average with the same tune at 0.3 with
// reverb and chorus on (what the mixer gave at a quarter of its music volume).
constexpr double kGameGain = 0.31;
constexpr int kGamePolyphony = 64;

}  // namespace

SynthSettings GameSynthSettings(double sampleRate) {
  SynthSettings settings;
  settings.sampleRate = sampleRate;
  settings.gain = kGameGain;
  settings.reverb = false;
  settings.chorus = false;
  settings.polyphony = kGamePolyphony;
  settings.interpolation = FLUID_INTERP_LINEAR;
  settings.loadSamplesWhenUsed = true;
  return settings;
}

std::unique_ptr<TuneSynth> TuneSynth::Create(const SynthSettings& wanted, const std::filesystem::path& soundFont) {
  std::unique_ptr<TuneSynth> tune(new TuneSynth);
  tune->settings_ = new_fluid_settings();
  if (!tune->settings_) return nullptr;
  fluid_settings_t* s = tune->settings_;
  fluid_settings_setnum(s, "synth.sample-rate", wanted.sampleRate);
  fluid_settings_setnum(s, "synth.gain", wanted.gain);
  fluid_settings_setint(s, "synth.reverb.active", wanted.reverb ? 1 : 0);
  fluid_settings_setint(s, "synth.chorus.active", wanted.chorus ? 1 : 0);
  fluid_settings_setint(s, "synth.polyphony", wanted.polyphony);
  fluid_settings_setint(s, "synth.dynamic-sample-loading", wanted.loadSamplesWhenUsed ? 1 : 0);
  // The whole block on the audio thread: no helper threads to wake.
  fluid_settings_setint(s, "synth.cpu-cores", 1);
  // The player moves on with the samples written, not with a timer of its own.
  fluid_settings_setstr(s, "player.timing-source", "sample");
  tune->synth_ = new_fluid_synth(s);
  if (!tune->synth_) return nullptr;
  if (fluid_synth_sfload(tune->synth_, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
  fluid_synth_set_interp_method(tune->synth_, -1, wanted.interpolation);
  return tune;
}

TuneSynth::~TuneSynth() {
  if (player_) delete_fluid_player(player_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

// Call with the lock held.
void TuneSynth::Silence() {
  playing_ = false;
  if (player_) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  // A new piece starts as on a fresh synthesiser: default programs and controllers.
  fluid_synth_system_reset(synth_);
}

bool TuneSynth::Load(const std::string& midi) {
  std::lock_guard lock(lock_);
  Silence();
  if (midi.size() < 14 || midi.compare(0, 4, "MThd") != 0) return false;
  // The player hangs on the synthesiser's sample clock, which the audio thread
  // runs: made under the lock like every other change.
  player_ = new_fluid_player(synth_);
  if (player_ && fluid_player_add_mem(player_, midi.data(), midi.size()) == FLUID_OK) return true;
  Silence();
  return false;
}

void TuneSynth::Play() {
  std::lock_guard lock(lock_);
  if (!player_) return;
  if (fluid_player_get_status(player_) == FLUID_PLAYER_READY) fluid_player_play(player_);
  playing_ = true;
}

void TuneSynth::Pause() {
  std::lock_guard lock(lock_);
  playing_ = false;
}

void TuneSynth::Close() {
  std::lock_guard lock(lock_);
  Silence();
}

bool TuneSynth::Mix(std::int16_t* out, int frames) {
  std::lock_guard lock(lock_);
  if (!playing_) {
    std::memset(out, 0, sizeof(std::int16_t) * 2 * static_cast<std::size_t>(frames));
    return false;
  }
  fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
  // Played out: the last event is past and its release has faded.
  if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE && fluid_synth_get_active_voice_count(synth_) == 0) {
    playing_ = false;
    return true;
  }
  return false;
}

int TuneSynth::ActiveVoices() {
  std::lock_guard lock(lock_);
  return fluid_synth_get_active_voice_count(synth_);
}

}  // namespace tavro
