#pragma once
// The game's sequencer, `TegommMidi`: it takes a file name and command words and
// reports the open piece's position and length in milliseconds.
//
// States: closed (nothing open), open and stopped, playing, paused.
//   "Open"  opens the file named last (closing any piece still open);
//   "Play"  starts or resumes (nothing when closed or at the piece's end);
//   "Stop"  stops, keeping the position, so "Play" resumes from there;
//   "Pause" pauses;
//   "Close" closes.
// Command words are not case-sensitive; an unknown word or a command that fails
// (no file open, file missing or not MIDI) does nothing and reports nothing.
//
// The length comes from the file's tempo map and the position from play time on
// a monotonic clock, so position equals length once the piece has played out;
// the synthesiser's release tail after the last note does not delay that.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tavro {

// What really makes the sound. Play starts the loaded piece from its beginning;
// Pause silences it where it is and Resume goes on from there. A backend may do
// the work later on a thread of its own, in the order asked.
class MusicBackend {
 public:
  virtual ~MusicBackend() = default;
  // False when the file cannot be played. A backend that loads later accepts the
  // file here and reports a piece it then cannot play as ended.
  virtual bool Load(const std::filesystem::path& file) = 0;
  virtual bool Play() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Close() = 0;
  // True once the loaded piece has finished sounding on its own.
  virtual bool Ended() = 0;
};

// Milliseconds on a clock that never goes back.
using MonotonicClock = std::function<std::chrono::milliseconds()>;
MonotonicClock SteadyClock();

class MusicDevice {
 public:
  enum class Mode { Closed, Stopped, Playing, Paused };

  // Files are looked up in `directory` without regard to letter case.
  MusicDevice(std::filesystem::path directory, std::unique_ptr<MusicBackend> backend,
              MonotonicClock clock = SteadyClock());
  ~MusicDevice();

  void FileName(std::string_view file) { fileName_ = file; }
  const std::string& FileName() const { return fileName_; }
  void Command(std::string_view command);

  Mode CurrentMode();
  // 0 and 0 while closed.
  long Position();
  long Length() const { return length_; }

 private:
  void Open();
  void Play();
  void Halt(Mode mode);
  void Close();
  // Notices the end of the piece.
  void Update();
  long Elapsed() const;

  std::filesystem::path directory_;
  std::unique_ptr<MusicBackend> backend_;
  MonotonicClock clock_;
  std::string fileName_;
  Mode mode_ = Mode::Closed;
  bool started_ = false;  // the backend has played this piece
  long length_ = 0;
  long heldPosition_ = 0;  // position when play last stopped or paused
  std::chrono::milliseconds playingSince_{0};
};

}  // namespace tavro
