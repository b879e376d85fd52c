// Writing Standard MIDI Files (format 1): one conductor track with the tempo map,
// then one track per part.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavro::media {

class MidiTrack {
public:
  explicit MidiTrack(std::string_view name);

  void Tempo(std::uint32_t tick, double bpm);
  void TimeSignature(std::uint32_t tick, int beatsPerBar);
  void KeySignature(std::uint32_t tick, int sharps, bool minor);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  // A note from `tick` for `length` ticks; velocity 1..127.
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

  // The track chunk, ending with End of Track at `endTick` (or the last event, if later).
  std::vector<std::uint8_t> Encode(std::uint32_t endTick) const;

private:
  struct Event {
    std::uint32_t tick;
    int order;  // at one tick: meta, then note-offs, then controls, then note-ons
    std::uint32_t sequence;
    std::vector<std::uint8_t> bytes;
  };
  void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
  std::vector<Event> events_;
};

std::vector<std::uint8_t> EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks,
                                         std::uint32_t endTick);

}  // namespace tavro::media
