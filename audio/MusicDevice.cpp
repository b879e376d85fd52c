#include "audio/MusicDevice.h"

#include <algorithm>
#include <array>
#include <variant>

#include "audio/MidiFile.h"
#include "base/Files.h"
#include "base/LetterCase.h"

namespace tavro {

namespace {

bool SameWord(std::string_view a, std::string_view b) { return EqualNoCase(a, b); }

std::string_view Trimmed(std::string_view text) { return TrimAsciiSpace(text); }

}  // namespace

MonotonicClock SteadyClock() {
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  };
}

MusicDevice::MusicDevice(std::filesystem::path directory, std::unique_ptr<MusicBackend> backend, MonotonicClock clock)
    : directory_(std::move(directory)), backend_(std::move(backend)), clock_(std::move(clock)) {}

MusicDevice::~MusicDevice() { Close(); }

void MusicDevice::Command(std::string_view command) {
  command = Trimmed(command);
  Update();
  if (SameWord(command, "open")) {
    Open();
  } else if (SameWord(command, "play")) {
    Play();
  } else if (SameWord(command, "stop")) {
    Halt(Mode::Stopped);
  } else if (SameWord(command, "pause")) {
    Halt(Mode::Paused);
  } else if (SameWord(command, "close")) {
    Close();
  }
}

void MusicDevice::Open() {
  Close();
  if (Trimmed(fileName_).empty()) return;
  const auto file = FindShipped(directory_, Trimmed(fileName_));
  // A file whose timing cannot be read is not handed to the synthesiser at all.
  const auto length = ReadMidiFileLength(file);
  if (!std::holds_alternative<long>(length)) return;
  if (!backend_->Load(file)) return;
  length_ = std::get<long>(length);
  heldPosition_ = 0;
  started_ = false;
  mode_ = Mode::Stopped;
}

void MusicDevice::Play() {
  if (mode_ == Mode::Closed || mode_ == Mode::Playing || heldPosition_ >= length_) return;
  if (started_) {
    backend_->Resume();
  } else {
    if (!backend_->Play()) return;
    started_ = true;
  }
  playingSince_ = clock_();
  mode_ = Mode::Playing;
}

void MusicDevice::Halt(Mode mode) {
  if (mode_ == Mode::Closed) return;
  // "Pause" on a stopped piece leaves it stopped.
  if (mode == Mode::Paused && mode_ == Mode::Stopped) return;
  if (mode_ == Mode::Playing) {
    heldPosition_ = Elapsed();
    backend_->Pause();
  }
  mode_ = mode;
}

void MusicDevice::Close() {
  if (mode_ != Mode::Closed) backend_->Close();
  mode_ = Mode::Closed;
  started_ = false;
  length_ = 0;
  heldPosition_ = 0;
}

long MusicDevice::Elapsed() const {
  const long played = static_cast<long>((clock_() - playingSince_).count());
  return std::min(length_, heldPosition_ + std::max(0L, played));
}

void MusicDevice::Update() {
  if (mode_ != Mode::Playing) return;
  // The piece is over when its notes are (by the tempo map), or when the
  // synthesiser has nothing left to play, whichever comes first. The tail of the
  // last notes keeps ringing; the next command that opens a tune cuts it.
  if (Elapsed() >= length_ || backend_->Ended()) {
    heldPosition_ = length_;
    mode_ = Mode::Stopped;
  }
}

MusicDevice::Mode MusicDevice::CurrentMode() {
  Update();
  return mode_;
}

long MusicDevice::Position() {
  Update();
  return mode_ == Mode::Playing ? Elapsed() : heldPosition_;
}

}  // namespace tavro
